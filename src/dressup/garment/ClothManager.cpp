/*
 * Dresses the level's character through stored keys: SetClothID writes the chosen design to
 * RoleData, and the listener bound in Start clears the pieces worn and requests a new item for
 * each piece of the design. When an item arrives, it is entered in the list of its sub type,
 * handed to PlayerManager and given its base images. The getters read those lists, so they find a
 * new piece only after its arrival. Pieces get their own materials back before their list is
 * cleared.
 */
#include "dressup/garment/ClothManager.h"

#include "core/config/GameSetting.h"
#include "core/storage/RoleData.h"
#include "dressup/character/PlayerManager.h"
#include "dressup/garment/ClothComponent.h"
#include "dressup/garment/ClothSkinComponent.h"
#include "engine/painting/Materials.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"
#include "flow/items/ItemManager.h"
#include "flow/modes/GameModeManager.h"

using engine::Node;
using engine::SkinnedMeshRenderer;
using StoreKeyLocal::ClothEntity;

namespace {

std::string ListOf(ClothSubType type, std::string_view tag) {
  return std::string(tag) + engine::EnumName(type);
}

// Items of the list without a ClothComponent are passed over.
void ResetMaterials(const std::string& list) {
  for (const Node* item : SC::GetC<ItemManager>()->GetItemList(list)) {
    if (auto* piece = item->Get<ClothComponent>()) piece->ResetMaterial();
  }
}

void StartPaintableFrom(Node* part, const MaterialData& images) {
  for (auto* texture : part->GetAllInChildren<engine::PaintableTexture>()) {
    texture->Replace(images.V);
    texture->SetMask(images.M);
  }
}

/// `tint` takes the material's alpha.
void StartMaterialFrom(Node* part, const MaterialData& images, engine::Color& tint) {
  const engine::MaterialPtr material = engine::FindMaterial(part);
  if (!material) return;
  // A texture drawn from the node's ClothSkinComponent wins over the base image; without that
  // component, or with an empty list, `images.V` is used.
  const auto* skins = part->Get<ClothSkinComponent>();
  const engine::TexturePtr skin = skins ? skins->RandomMainTexture() : nullptr;
  material->SetTexture(engine::kMainTexture, skin ? skin : images.V);
  // Read before the colour is replaced, so the material keeps its own transparency. `tint` is
  // ClothColor itself, which afterwards holds the alpha of the last material handled.
  tint.a = material->GetColor().a;
  material->SetColor(engine::kMainColor, tint);
}

}  // namespace

std::optional<std::string> ClothManager::GetClothID() const {
  return SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::ClothID,
                                               std::optional(GetDefaultClothID()));
}

std::string ClothManager::GetDefaultClothID() const {
  return SC::GetC<GameModeManager>()->GetVS(StoreKeyLocal::DefaultClothID,
                                            StoreKeyLocal::BaseClothID);
}

void ClothManager::SetClothID(const std::optional<std::string>& ID) {
  SC::GetC<RoleData>()->SetRoleTempData(StoreKeyLocal::ClothID, TextOrNoText(ID),
                                        /*nocallback=*/false, /*onceGame=*/true);
}

// A stored value that does not convert to a sub type counts as unset, and the design's first entry
// decides.
ClothSubType ClothManager::GetClothSubType() {
  const auto stored = SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::ClothSubType);
  if (const auto type = JsonAs<ClothSubType>(stored)) return *type;
  const ClothData* design = GetData();
  return design && !design->SubDataList.empty() ? design->SubDataList.front().ClothSubType
                                                : ClothSubType::None;
}

void ClothManager::SetClothSubType(ClothSubType type) {
  SC::GetC<RoleData>()->SetRoleTempData(StoreKeyLocal::ClothSubType, type, /*nocallback=*/false,
                                        /*onceGame=*/true);
}

void ClothManager::Start() {
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::ClothID, {this, &ClothManager::ClothIDChange});
}

void ClothManager::ClearAll() {
  SC::GetC<RoleData>()->UnBindAll(StoreKeyLocal::ClothID);
  ClearClothItem(ClothEntity);
  ClearClothItem(StoreKeyLocal::ClothPaint);
}

void ClothManager::ClothIDChange() {
  // Cleared before the design is looked up, so without a known design the character is left with
  // no pieces.
  ClearClothItem(ClothEntity);
  const ClothData* design = GetData();
  if (!design) return;
  for (const ClothSubData& entry : design->SubDataList) {
    const ClothSplitData* piece = entry.ClothSplitData;
    if (piece) CreateClothEntity(piece->PrefabName, entry.ClothSubType, piece);
  }
}

void ClothManager::CreateClothEntity(const std::string& prefabName, ClothSubType type,
                                     const ClothSplitData* piece) {
  // `piece` is captured as a pointer, so its record must still exist when the item arrives. The
  // order matters: ShowBaseImages finds the renderers through the list that AddClothItem fills.
  const auto arrived = [=, this](Node* item) {
    AddClothItem(type, item, ClothEntity);
    SC::GetC<PlayerManager>()->SetParent(type, item, StoreKeyLocal::PlayerEntity);
    ShowBaseImages(type, *piece);
  };
  SC::GetC<ItemManager>()->CreateItem(prefabName, ClothEntity, {this, arrived});
}

void ClothManager::ShowBaseImages(ClothSubType type, const ClothSplitData& piece) {
  const auto renderers = GetClothSplitItem(type);
  // Renderer i takes entry i. Three renderers with two entries log an error and none is touched;
  // two renderers with three entries leave the third unused.
  if (renderers.size() > piece.MaterialDataList.size()) {
    return engine::LogError("{} has more renderers than its MaterialList names", piece.PrefabName);
  }
  for (size_t i = 0; i < renderers.size(); ++i) {
    if (GameSetting::Ins()->PaintOnModel) {
      StartPaintableFrom(renderers[i]->GetNode(), piece.MaterialDataList[i]);
    } else {
      StartMaterialFrom(renderers[i]->GetNode(), piece.MaterialDataList[i], ClothColor);
    }
  }
}

void ClothManager::AddClothItem(ClothSubType type, Node* item, std::string_view tag) {
  auto* items = SC::GetC<ItemManager>();
  const std::string list = ListOf(type, tag);
  items->ClearItem(list, item);
  // Adding only to an empty list keeps an item that is already there from being entered twice.
  if (items->GetItemList(list).empty()) items->AddItemList(list, item);
}

Node* ClothManager::GetClothItem(ClothSubType type, std::string_view tag) {
  const auto items = SC::GetC<ItemManager>()->GetItemList(ListOf(type, tag));
  return items.empty() ? nullptr : items.back();
}

// Searches below the first child alone, so renderers under "Other" are not included.
std::vector<SkinnedMeshRenderer*> ClothManager::GetClothSplitItem(ClothSubType type,
                                                                  std::string_view tag) {
  const Node* item = GetClothItem(type, tag);
  if (!item || !item->Child(0)) return {};
  return item->Child(0)->GetAllInChildren<SkinnedMeshRenderer>(engine::Search::All);
}

// Gives the direct children, with or without a renderer, so positions here need not match those in
// GetClothSplitItem.
std::vector<Node*> ClothManager::GetClothSplitItems(ClothSubType type, std::string_view tag) {
  const Node* item = GetClothItem(type, tag);
  if (!item || !item->Child(0)) return {};
  return item->Child(0)->Children();
}

void ClothManager::ClearClothItem(const std::string& tag) {
  // Has to come first, since the pieces are reached through the list that the next call clears.
  ResetMaterials(tag);
  SC::GetC<ItemManager>()->ClearItem(tag);
}

void ClothManager::ResetClothMaterial() { ResetMaterials(ClothEntity); }
