#pragma once

#include "core/entity/EntityManager.h"
#include "core/types/ClothSubType.h"
#include "core/types/LaceType.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/scene/Node.h"

/// Short forms for the properties of the closet's entities. Each takes a null entity, and reads it
/// as having none.
///
/// | Entity | Values | References |
/// | room player | SortClothing, ClosetPhoto | CloakRoom, PlayerNode, and the three keys below |
/// | slot | IsUsed | ClosetData, PlayerParentTransform, PlayerNode (its hanger), and
///   ClothSubTypeEntity or LaceTypeEntity |
/// | piece | ClothSubType, ClothIndex, SubClothID | PlayerEntity (its slot), ClothNode |
/// | lace | LaceType, StepSubType, LaceID | PlayerEntity (its slot), LaceNode |
namespace closet {

template <class T>
auto Value(const Entity* entity, std::string_view key, T fallback) {
  return SC::GetC<EntityManager>()->GetCustomProp(entity, key, fallback);
}

inline void SetValue(Entity* entity, std::string_view key, engine::Json value) {
  SC::GetC<EntityManager>()->SetCustomProp(entity, key, std::move(value));
}

template <class T>
T* Ref(const Entity* entity, std::string_view key) {
  return SC::GetC<EntityManager>()->GetCustomPropGeneric<T*>(entity, key);
}

template <class T>
void SetRef(Entity* entity, std::string_view key, T* target, bool callAnyway = false) {
  SC::GetC<EntityManager>()->SetCustomPropGeneric(entity, key, target, callAnyway);
}

inline ClothSubType SubTypeOf(const Entity* piece) {
  return Value(piece, StoreKeyLocal::ClothSubType, ClothSubType::None);
}

inline LaceType LaceTypeOf(const Entity* lace) {
  return Value(lace, StoreKeyLocal::LaceType, LaceType::None);
}

// The room player's keys for the piece or lace that she wears, and for a start piece's object.
inline std::string WornKey(ClothSubType type) {
  return StoreKeyLocal::ClothSubTypeEntity + engine::EnumName(type);
}
inline std::string WornKey(LaceType type) {
  return StoreKeyLocal::LaceTypeEntity + engine::EnumName(type);
}
inline std::string StartPieceKey(ClothSubType type) {
  return StoreKeyLocal::ClothNode + engine::EnumName(type);
}

}  // namespace closet
