/*
 * Drives a scene's button: its lock, its mark for a newly opened scene and the pictures of its
 * garments. OnStart binds three player properties and builds the cells. After that a change of the
 * stars may open the scene, the unlock property switches the lock, and ClothSceneIcon names the
 * garment whose picture has changed. Opening by stars also sets the new mark, which the next
 * ChooseMode clears.
 */
#include "flow/screens/choice/SceneModeComponent.h"

#include "core/facade/SmallManager.h"
#include "core/helpers/NodeHelper.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/items/ItemManager.h"
#include "flow/modes/GameModeManager.h"
#include "services/ads/ADComponent.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

namespace {

/// The garment as it comes; null when it has no such picture.
engine::TexturePtr PlainIcon(const std::string& id) {
  const ItemBaseData* cloth = SC::GetC<ItemManager>()->GetItemData(ItemGroupType::Cloth, id);
  if (!cloth || !cloth->UIImage) return nullptr;
  // The picture is found by name: a garment whose UI image is "dress" needs a sprite "dress_I".
  const engine::SpritePtr icon = SmallManager::LoadSprite(cloth->UIImage->name + "_I");
  return icon ? icon->texture : nullptr;
}

}  // namespace

void SceneModeComponent::Describe(engine::Fields& fields) {
  ModeButton::Describe(fields);
  fields.Add("IconWeight", IconWeight)
      .Add("IconHeight", IconHeight)
      .Add("IconY", IconY)
      .Method("TryIt", this, &SceneModeComponent::TryIt);
}

void SceneModeComponent::OnCreate() {
  ModeButton::OnCreate();
  // The advert button is optional. For Beach its ID becomes "TryPlayModeBeach".
  if (auto* advert = LockNode->Find<ADComponent>("ADBtn")) {
    advert->ADID = "TryPlayMode" + engine::EnumName(modeType);
  }
}

void SceneModeComponent::OnStart() {
  if (IsInert()) return;
  RoleData& player = *SC::GetC<RoleData>();
  player.Bind(StoreKeyLocal::ClothSceneIcon, {this, &SceneModeComponent::ClothIconChange});
  player.Bind(UnlockProperty(), {this, &SceneModeComponent::ShowLockState}, true);
  // Bound after the unlock property, so that an opening brought about by the stars finds
  // ShowLockState already listening.
  player.Bind(StoreKeyLocal::Star, {this, &SceneModeComponent::StarChange}, true);
  ShowNewMark();
  CreatCloths();
}

void SceneModeComponent::StarChange() {
  if (IsUnlocked()) return;
  const int stars = SC::GetC<RoleManager>()->GetAllStar();
  const int need = Threshold({"ModeConfig", StoreKeyLocal::ModeUnlockStar});
  // With a need of 10, 9 stars write "9/10" on the lock and the tenth opens the scene.
  if (stars >= need) {
    Unlock();
  } else {
    LockNode->At<engine::Text>("Text")->text = fmt::format("{}/{}", stars, need);
  }
}

void SceneModeComponent::Unlock() {
  Open();
  SetNew(true);
}

void SceneModeComponent::SetNew(bool isNew) {
  SC::GetC<RoleManager>()->SetIsNewMode(modeType, isNew);
  ShowNewMark();
}

void SceneModeComponent::ShowNewMark() {
  // The mark hangs under "Unlock", so it can't be seen while the scene is locked, whatever the
  // flag says.
  if (engine::Node* mark = UnlockNode->Find("New")) {
    mark->SetActive(SC::GetC<RoleManager>()->GetIsNewMode(modeType));
  }
}

void SceneModeComponent::ChooseMode() {
  if (IsInert()) return;
  if (SC::GetC<RoleManager>()->GetIsNewMode(modeType)) SetNew(false);
  SC::GetC<GameModeManager>()->ChangeMode(modeType);
  SC::GetC<GUIManager>()->HideGUI(GUIStringLocal::ChooseSceneGUI);
  SC::GetC<GameModeManager>()->StartEvent();
}

void SceneModeComponent::CreatCloths() {
  ClothItem = GetNode()->At("Parent/Item");
  NodeHelper::HideItem(ClothItem);
  for (const std::string& id :
       SC::GetC<ItemGroupManager>()->GetModeItemIDList(ItemGroupType::Cloth, modeType)) {
    CreatClothItem(id);
  }
}

void SceneModeComponent::CreatClothItem(const std::string& id) {
  auto* image = NodeHelper::CreateItem(ClothItem)->At<engine::RawImage>("Node/RawImage");
  Dic[id] = image;
  // A saved design comes before the plain picture. The plain one keeps the template's size and
  // position, since AdaTexture runs for saved designs alone.
  if (!ShowSavedIcon(id, *image)) image->texture = PlainIcon(id);
  // A garment with neither picture keeps its cell with the image switched off; ShowSavedIcon
  // switches it on once a design exists.
  image->SetEnabled(image->texture != nullptr);
}

void SceneModeComponent::ClothIconChange(Entity*, const PropValue& value) {
  // The value is a garment's ID. One that this scene doesn't list has no cell here and is ignored.
  const auto found = Dic.find(value.Text().value_or(""));
  if (found != Dic.end()) ShowSavedIcon(found->first, *found->second);
}

bool SceneModeComponent::ShowSavedIcon(const std::string& id, engine::RawImage& image) const {
  const engine::TexturePtr saved = SC::GetC<RoleManager>()->GetSceneClothIconSprite(id);
  if (!saved) return false;
  image.texture = saved;
  image.SetEnabled(true);
  AdaTexture(image);
  return true;
}

void SceneModeComponent::AdaTexture(engine::RawImage& image) const {
  engine::Node* node = image.GetNode();
  node->GetRect()->SetSize({IconWeight, IconHeight});
  // Only y is replaced; x and z stay as they were.
  node->SetLocalPosition({node->LocalPosition().x, IconY, node->LocalPosition().z});
}
