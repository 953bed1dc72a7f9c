/*
 * Keeps a list of previews, one for each material of the current design, and switches painting on
 * the matching mesh when one is tapped. A change of mode or design leads through FollowDesign or
 * directly to ScheduleRebuild, and after a delay Rebuild makes the whole list anew. A preview and
 * its mesh are tied together by their index in List, which the tap listeners carry.
 */
#include "debug/editors/ClothGM.h"

#include "core/helpers/NodeHelper.h"
#include "core/storage/RoleData.h"
#include "debug/NumberText.h"
#include "debug/Wiring.h"
#include "dressup/garment/ClothManager.h"
#include "engine/painting/Paintable.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "paint/emitters/MyHitManager.h"

using engine::Node;
using engine::Paintable;

namespace {

// In seconds.
constexpr float kRebuildDelay = 0.5f;

}  // namespace

void ClothGM::IData::Choosed(bool choose) {
  if (!EntityItem || !ViewItem) return;
  Choose = choose;
  // A mesh without a Paintable still changes its marks, but there is no painting to switch.
  if (auto* paintable = EntityItem->Get<Paintable>()) paintable->SetEnabled(choose);
  ViewItem->At("Choose")->SetActive(choose);
  ViewItem->At("UnChoose")->SetActive(!choose);
}

void ClothGM::OnCreate() {
  const Node* root = GetNode();
  Item = root->At("ViewPoint/Content/Item");
  NormalFrontText = root->At<engine::Text>("NormalFront/Value");
  root->At<engine::Slider>("NormalFront/Slider")
      ->onValueChanged.Add({this, &ClothGM::ShowNormalFront});
  WhenClicked(root, "ClothRefeshBtn", {this, &ClothGM::ScheduleRebuild});
}

void ClothGM::OnEnable() {
  // The end of a level drops every listener of "ClothID", and then changes the mode.
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::ModeName, {this, &ClothGM::FollowDesign},
                             /*firstCall=*/true);
}

void ClothGM::OnDisable() {
  SC::GetC<RoleData>()->UnBind(StoreKeyLocal::ModeName, {this, &ClothGM::FollowDesign});
  SC::GetC<RoleData>()->UnBind(StoreKeyLocal::ClothID, {this, &ClothGM::ScheduleRebuild});
}

// Runs when the page is enabled and again at each change of mode, which restores the binding that
// the end of a level removed.
void ClothGM::FollowDesign() {
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::ClothID, {this, &ClothGM::ScheduleRebuild});
}

void ClothGM::ScheduleRebuild() { CallAfter(kRebuildDelay, {this, &ClothGM::Rebuild}); }

void ClothGM::Rebuild() {
  NodeHelper::HideItem(Item);
  // Cleared along with the views, because the numbers held by the new tap listeners start again
  // from 0.
  List.clear();
  ClothManager& garments = *SC::GetC<ClothManager>();
  const ClothData* design = garments.GetData();
  if (!design) return;
  for (const ClothSubData& piece : design->SubDataList) {
    const auto renderers = garments.GetClothSplitItem(piece.ClothSubType);
    if (renderers.empty() || !piece.ClothSplitData) return;
    const auto& materials = piece.ClothSplitData->MaterialDataList;
    for (size_t i = 0; i < materials.size(); ++i) {
      // Renderers and materials are paired by index. With three materials and two renderers, the
      // third preview gets a null mesh, and a tap on it does nothing.
      AddPreview(i < renderers.size() ? renderers[i]->GetNode() : nullptr, materials[i].V);
    }
  }
}

void ClothGM::AddPreview(Node* mesh, const engine::TexturePtr& texture) {
  Node* view = NodeHelper::CreateItem(Item);
  for (const char* path : {"Choose/Image", "UnChoose/Image"}) {
    view->At<engine::Image>(path)->sprite = NodeHelper::Texture2DToSprite(texture);
  }
  // Captures the index and not a pointer, since List moves its entries as it grows. The size is
  // taken before the entry is added at the end of this method, so it is that entry's index.
  const auto toggle = [this, number = List.size()] { List[number].Choosed(!List[number].Choose); };
  // Drops listeners left from an earlier use of the view; their numbers would refer to a list that
  // has since been rebuilt.
  view->At<engine::Button>(".")->onClick.Clear();
  WhenClicked(view, ".", {this, toggle});

  const Paintable* paintable = mesh ? mesh->Get<Paintable>() : nullptr;
  // The preview starts with the mesh's present state, and a mesh without a Paintable counts as
  // chosen. Choosed then writes that state back unchanged and sets the marks to match.
  List.emplace_back(IData{view, mesh}).Choosed(!paintable || paintable->IsEnabled());
}

void ClothGM::ShowNormalFront(float value) {
  // The label shows a tenth of the slider's value, so 5 reads "0.5".
  if (SC::GetC<MyHitManager>()->MyHitImage()) NormalFrontText->text = NumberText(value * 0.1f);
}
