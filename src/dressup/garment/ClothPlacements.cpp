/*
 * Stores each placement as text under a key built from character, design and sub type, and applies
 * placements to the worn piece. Saving and applying are separate: SetClothTrans moves nothing, and
 * ChangeTransform saves nothing.
 */
#include "core/helpers/TextHelper.h"
#include "core/storage/RoleData.h"
#include "dressup/character/PlayerManager.h"
#include "dressup/garment/ClothManager.h"
#include "engine/scene/Node.h"

using engine::Vec3;

bool ClothManager::GetBones() const {
  return SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::Bones, true);
}

void ClothManager::SetBones(bool t) {
  SC::GetC<RoleData>()->SetRoleTempData(StoreKeyLocal::Bones, t);
}

Vec3 ClothManager::GetClothTrans(ClothSubType clothType, TransType type) const {
  // The parser meets two spellings, the saved "(0.500000, 0.000000, -1.000000)" with brackets and
  // the defaults such as "0,-180,0" without.
  return TextHelper::GetVecFromStr(
      SC::GetC<RoleData>()->GetRoleData(CGetName(clothType, type), CGetDefaultTrans(type)));
}

void ClothManager::SetClothTrans(ClothSubType clothType, TransType type, Vec3 v) {
  SC::GetC<RoleData>()->SetRoleData(CGetName(clothType, type),
                                    fmt::format("({:.6f}, {:.6f}, {:.6f})", v.x, v.y, v.z));
}

void ClothManager::ClearClothTrans(ClothSubType clothType, TransType type) {
  SC::GetC<RoleData>()->SetRoleData(CGetName(clothType, type), nullptr);
}

void ClothManager::ChangeTransform(ClothSubType clothType, TransType type, Vec3 v) {
  engine::Node* item = GetClothItem(clothType);
  if (!item) return;
  switch (type) {
    case TransType::Position:
      return item->SetLocalPosition(v);
    case TransType::Rotation:
      return item->SetLocalEuler(v);
    case TransType::Scale:
      return item->SetLocalScale(v);
  }
}

// The enumerators' names are part of the key, so renaming one, or changing the order here, cuts
// off placements already saved. A missing character or design ID adds nothing to the key.
std::string ClothManager::CGetName(ClothSubType clothType, TransType type) const {
  return fmt::format("{}{}{}{}_{}", StoreKeyLocal::ClothTransform,
                     SC::GetC<PlayerManager>()->GetPlayerID().value_or(""), engine::EnumName(type),
                     GetClothID().value_or(""), engine::EnumName(clothType));
}

// An unplaced piece is turned half round about y, at its parent's origin and in its own size.
std::string ClothManager::CGetDefaultTrans(TransType type) {
  if (type == TransType::Rotation) return "0,-180,0";
  return type == TransType::Scale ? "1,1,1" : "0,0,0";
}
