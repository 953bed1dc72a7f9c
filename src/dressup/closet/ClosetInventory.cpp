// ClosetManager's pieces and laces, and the slots in which they hang.
#include "core/helpers/Helper.h"
#include "core/pools/GameElementManager.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "dressup/character/PlayerComponent.h"
#include "dressup/closet/ClosetManager.h"
#include "dressup/closet/ClosetProps.h"
#include "dressup/closet/ClothClosetComponent.h"
#include "dressup/closet/Hanger.h"
#include "dressup/closet/LaceClosetComponent.h"
#include "dressup/closet/SavedPaint.h"
#include "dressup/garment/ClothComponent.h"
#include "dressup/garment/ClothManager.h"
#include "dressup/lace/LaceManager.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/items/ItemManager.h"

using engine::Node;
namespace Key = StoreKeyLocal;

namespace {

Entity* CreateInto(ClosetManager::Entities& list, EntityType type) {
  return list.emplace_back(SC::GetC<EntityManager>()->CreateEntity(type));
}

// A slot on which nothing has been written yet reads as free.
bool IsUsed(const Entity* slot) { return closet::Value(slot, Key::IsUsed, false); }

bool IsBuilt() { return SC::GetC<RoleData>()->GetRoleTempData(Key::InitCloset, false); }

/// Gives the item the slot, or has it wait when that is null.
bool Assign(Entity* item, Entity* slot, std::string_view itemKey,
            ClosetManager::Entities& waiting) {
  if (!slot) {
    // PutInFreeCloths and PutInFreeLaces try waiting items again through here, so one that fails
    // once more is already listed and must not be added twice.
    if (std::ranges::count(waiting, item) == 0) waiting.push_back(item);
    return false;
  }
  std::erase(waiting, item);
  // Slot and item point at each other from here on, before any object exists. The mark on the slot
  // keeps the next search from choosing it, and the item's link prevents a second hanging.
  closet::SetValue(slot, Key::IsUsed, true);
  closet::SetRef(slot, itemKey, item);
  closet::SetRef(item, Key::PlayerEntity, slot);
  return true;
}

void InitHangerPlayerCollider(std::string_view name, const Node* hanger) {
  if (const Node* colliders = hanger->Find("ColliderParent")) {
    // Each child is set on or off, so the result does not depend on which one was on before.
    for (Node* collider : colliders->Children()) collider->SetActive(collider->Name() == name);
  }
}

}  // namespace

Entity* ClosetManager::GetPlayeEntityByItemEntity(const Entity* item) {
  return closet::Ref<Entity>(item, Key::PlayerEntity);
}

Node* ClosetManager::GetPlayeNodeByClothEntity(const Entity* item) {
  return GetPlayeNodeByPlayerEntity(GetPlayeEntityByItemEntity(item));
}

PlayerComponent* ClosetManager::GetPlayeCByItemEntity(const Entity* item) {
  return GetPlayeCByPlayerEntity(GetPlayeEntityByItemEntity(item));
}

ClothSplitData* ClosetManager::GetClothSplitDataByEntity(const Entity* piece) {
  return SC::GetC<ClothManager>()->GetSplitData(closet::Value(piece, Key::SubClothID, ""),
                                                closet::SubTypeOf(piece));
}

// Saved indices are kept per sub type, so both have to match. Waiting pieces are searched too, so
// the result may have no slot and no object yet.
Entity* ClosetManager::GetOneClothEntity(ClothSubType st, std::string_view clothIndex) const {
  for (Entity* piece : ClothEntityList) {
    if (closet::SubTypeOf(piece) == st && closet::Value(piece, Key::ClothIndex, "") == clothIndex) {
      return piece;
    }
  }
  return nullptr;
}

std::string ClosetManager::GetHangetName(ClothPartType p) {
  return p == ClothPartType::DXY || p == ClothPartType::CXY ? "Hanger_Cloth_2" : "Hanger_Cloth_1";
}

// The new slot stays empty until its ClosetData is written, because the search for a free slot
// skips one without a row.
Entity* ClosetManager::CreatClothPlayerEntity() {
  return CreateInto(ClothPlayerEntityList, EntityType::Partner);
}

Entity* ClosetManager::CreatLacePlayerEntity() {
  return CreateInto(LacePlayerEntityList, EntityType::Partner);
}

void ClosetManager::CreateClothEntitys() {
  // This pass makes entities only; CreateClothNodes hangs them afterwards in list order, which
  // decides who gets a slot when there are too few.
  for (ClothSubType type : kClothSubTypes) {
    const engine::Json saved = SC::GetC<RoleManager>()->GetClothSubList(type);
    for (const auto& [index, id] : saved.items()) {
      if (id.is_string()) {
        CreateClothEntityAndInit(type, id.get<std::string>(), index);
      } else {
        engine::LogError("The saved {} of design {} names no piece", engine::EnumName(type), index);
      }
    }
  }
}

void ClosetManager::CreateLaceEntitys() {
  for (const std::string& id : SC::GetC<ItemGroupManager>()->GetAGroupIDList(ItemGroupType::Buff)) {
    const LaceData* record = SC::GetC<LaceManager>()->GetData(id);
    if (record && !record->Lock()) CreateLaceEntityAndInit(record->StepSubType, id);
  }
}

void ClosetManager::CreateClothNodes() {
  for (Entity* piece : ClothEntityList) CreateClothNode(piece);
}

void ClosetManager::CreateLaceNodes() {
  for (Entity* lace : LaceEntityList) CreateLaceNode(lace);
}

Entity* ClosetManager::CreateClothEntityAndInit(ClothSubType subType, const std::string& subClothID,
                                                const std::string& clothIndex) {
  Entity* piece = CreateInto(ClothEntityList, EntityType::Cloth);
  closet::SetValue(piece, Key::ClothSubType, subType);
  closet::SetValue(piece, Key::ClothIndex, clothIndex);
  closet::SetValue(piece, Key::SubClothID, subClothID);
  // The template argument is spelled out because T cannot be deduced from nullptr.
  closet::SetRef<Entity>(piece, Key::PlayerEntity, nullptr);
  closet::SetRef<Node>(piece, Key::ClothNode, nullptr);
  return piece;
}

// A lace has one place, so one that is unlocked twice keeps its first entity.
Entity* ClosetManager::CreateLaceEntityAndInit(StepSubType t, const std::string& laceID) {
  for (Entity* known : LaceEntityList) {
    // Returning the known entity lets AddLace go on as usual: CreateLaceNode stops at once if the
    // lace hangs and otherwise tries again for its place.
    if (closet::Value(known, Key::LaceID, "") == laceID) return known;
  }
  Entity* lace = CreateInto(LaceEntityList, EntityType::Cloth);
  closet::SetValue(lace, Key::LaceType, LaceManager::StepSubTypeToLaceType(t));
  closet::SetValue(lace, Key::StepSubType, t);
  closet::SetValue(lace, Key::LaceID, laceID);
  closet::SetRef<Entity>(lace, Key::PlayerEntity, nullptr);
  closet::SetRef<Node>(lace, Key::LaceNode, nullptr);
  return lace;
}

Entity* ClosetManager::GetFreeClothPlayerEntity(ClothSubType st) const {
  // Takes the first slot that is unused, described and open to the sub type. With slot 1 in use,
  // slot 2 meant for other types and slots 3 and 4 fitting, the answer is slot 3.
  for (Entity* slot : ClothPlayerEntityList) {
    const auto* row = closet::Ref<ClothClosetData>(slot, Key::ClosetData);
    if (!IsUsed(slot) && row && row->ClothSubTypeS().Has(st)) return slot;
  }
  return nullptr;
}

Entity* ClosetManager::GetFreeLacePlayerEntity(LaceType t, std::string_view prefabName) const {
  for (Entity* slot : LacePlayerEntityList) {
    const auto* row = closet::Ref<LaceClosetData>(slot, Key::ClosetData);
    const Node* place = closet::Ref<Node>(slot, Key::PlayerParentTransform);
    // The type alone is not enough: a lace goes only to a place whose node bears its prefab's
    // name. If that place is taken, the lace waits.
    if (!IsUsed(slot) && row && row->LaceType == t && place && place->Name() == prefabName) {
      return slot;
    }
  }
  return nullptr;
}

bool ClosetManager::CreateClothNode(Entity* piece) {
  // A piece that hangs already, or one without a record, also gives false, but neither joins the
  // waiting list.
  if (GetPlayeEntityByItemEntity(piece)) return false;
  const ClothSplitData* record = GetClothSplitDataByEntity(piece);
  if (!record) return false;
  Entity* slot = GetFreeClothPlayerEntity(record->ClothSubType);
  // The slot is claimed now and not when the hanger arrives, or the next piece in the same loop
  // could be given it as well.
  if (!Assign(piece, slot, Key::ClothSubTypeEntity, FreeClothEntityList)) return false;

  const ClothPartType family = closet::Ref<ClothClosetData>(slot, Key::ClosetData)->ClothPartType;
  // Runs after the check in CreatHangerPlayer, so the piece still has its slot. Saved paint is
  // shown only on an object with a ClothComponent, and after that component's Init.
  const auto hang = [piece, record](Node* object) {
    closet::SetRef(piece, Key::ClothNode, object);
    if (PlayerComponent* hanger = GetPlayeCByItemEntity(piece)) {
      hanger->AddClothChild(record->ClothSubType, object);
    }
    if (auto* cloth = object->Get<ClothComponent>()) {
      cloth->Init(piece);
      object->GetOrAdd<SavedPaint>()->Show(*record, closet::Value(piece, Key::ClothIndex, ""));
    }
  };
  CreatHangerPlayer(piece, GetHangetName(family), engine::EnumName(family), record->PrefabName,
                    hang);
  return true;
}

void ClosetManager::CreateLaceNode(Entity* lace) {
  if (GetPlayeEntityByItemEntity(lace)) return;
  const LaceData* record = SC::GetC<LaceManager>()->GetData(closet::Value(lace, Key::LaceID, ""));
  if (!record) return;
  const LaceType type = closet::LaceTypeOf(lace);
  Entity* slot = GetFreeLacePlayerEntity(type, record->PrefabName);
  if (!Assign(lace, slot, Key::LaceTypeEntity, FreeLaceEntityList)) return;

  const auto hang = [lace, record](Node* object) {
    closet::SetRef(lace, Key::LaceNode, object);
    if (PlayerComponent* hanger = GetPlayeCByItemEntity(lace)) {
      hanger->AddLaceChild(record->StepSubType, object);
    }
  };
  CreatHangerPlayer(lace, "Hanger_Lace", engine::EnumName(type), record->PrefabName, hang);
}

// Works in two deliveries: the hanger is asked for first, and its arrival asks for the item. The
// callbacks capture by value and so hold their own copies of the names, since the caller's strings
// may be temporaries that are gone by then.
void ClosetManager::CreatHangerPlayer(Entity* item, const std::string& hangerName,
                                      const std::string& colliderName,
                                      const std::string& prefabName, NodeCallback hang) {
  Entity* slot = GetPlayeEntityByItemEntity(item);
  // Tells whether a delivery has come too late and, if so, pools it. The ID is noted when asking,
  // in case the entity stands for another item by then: asked for under ID 7 and found with ID 9,
  // the object is not hung. A missing slot link means that the item was deleted.
  const auto unwanted = [item, id = item->ID](Node* delivered) {
    if (item->ID == id && GetPlayeEntityByItemEntity(item)) return false;
    SC::GetC<GameElementManager>()->ThrowIntoPool(delivered);
    return true;
  };
  const auto itemArrived = [=](Node* object) {
    if (unwanted(object)) return;
    hang(object);
    if (auto* fitting = GetPlayeNodeByPlayerEntity(slot)->Get<Hanger>()) fitting->Fit(object);
  };
  const auto hangerArrived = [=](Node* hanger) {
    if (unwanted(hanger)) return;
    hanger->SetParent(closet::Ref<Node>(slot, Key::PlayerParentTransform), false);
    Helper::ResetLocalTransform(hanger);
    // Must come before the item is asked for, because itemArrived reaches the hanger through the
    // slot and does not test it for null.
    closet::SetRef(slot, Key::PlayerNode, hanger);
    if (auto* body = hanger->Get<PlayerComponent>()) body->Init(slot);
    SC::GetC<ItemManager>()->CreateItem(prefabName, NodeCallback(itemArrived));
    InitHangerPlayerCollider(colliderName, hanger);
  };
  SC::GetC<ItemManager>()->CreateItem(hangerName, NodeCallback(this, hangerArrived));
}

void ClosetManager::PutInFreeCloths() {
  // Walks a reversed copy, since CreateClothNode erases from the waiting list on success. With A,
  // B and C waiting, C is tried first; if C alone finds a slot, A and B stay in their order.
  for (Entity* piece : Entities(FreeClothEntityList.rbegin(), FreeClothEntityList.rend())) {
    CreateClothNode(piece);
  }
}

void ClosetManager::PutInFreeLaces() {
  for (Entity* lace : Entities(FreeLaceEntityList.rbegin(), FreeLaceEntityList.rend())) {
    CreateLaceNode(lace);
  }
}

void ClosetManager::AddCloth(ClothSubType subType, const std::string& subClothID,
                             const std::string& clothIndex) {
  // Before the room is built no entity is made, and the short circuit counts that as fitting;
  // CreateClothEntitys reads the saved list when building. Afterwards a piece without a slot
  // raises FullClothCloset instead of NewCloth.
  const bool fits =
      !IsBuilt() || CreateClothNode(CreateClothEntityAndInit(subType, subClothID, clothIndex));
  SC::GetC<RoleData>()->SetRoleData(fits ? Key::NewCloth : Key::FullClothCloset, true);
}

void ClosetManager::AddLace(const std::string& laceID) {
  if (!IsBuilt()) return;
  if (const LaceData* record = SC::GetC<LaceManager>()->GetData(laceID)) {
    CreateLaceNode(CreateLaceEntityAndInit(record->StepSubType, laceID));
  }
}

void ClosetManager::DeleteClothByClothEntity(Entity* piece) {
  if (!piece) return;
  SC::GetC<RoleManager>()->ClothSubListRemove(closet::SubTypeOf(piece),
                                              closet::Value(piece, Key::ClothIndex, ""));
  auto* pool = SC::GetC<GameElementManager>();
  // The object may not have arrived yet. In that case the slot link cleared below sends it to the
  // pool on delivery.
  if (Node* object = closet::Ref<Node>(piece, Key::ClothNode)) {
    if (auto* paint = object->Get<SavedPaint>()) paint->Remove();
    pool->ThrowIntoPool(object);
  }
  // Finds the hanger through the piece's slot, so it has to run before the links are cut.
  pool->ThrowIntoPool(GetPlayeNodeByClothEntity(piece));

  Entity* slot = GetPlayeEntityByItemEntity(piece);
  closet::SetValue(slot, Key::IsUsed, false);
  closet::SetRef<Entity>(slot, Key::ClothSubTypeEntity, nullptr);
  closet::SetRef<Node>(slot, Key::PlayerNode, nullptr);
  closet::SetRef<Entity>(piece, Key::PlayerEntity, nullptr);
  // Both lists must let go of the piece before PutInFreeCloths runs, or it could hang an entity
  // that was just given up.
  std::erase(ClothEntityList, piece);
  std::erase(FreeClothEntityList, piece);
  SC::GetC<EntityManager>()->SetEntityFree(piece);
  // The slot is free again by now, so a waiting piece that its row accepts can move in.
  PutInFreeCloths();
}

void ClosetManager::DeleteClothByPlayerEntity(const Entity* slot) {
  // An empty slot gives null, which the call ignores.
  DeleteClothByClothEntity(closet::Ref<Entity>(slot, Key::ClothSubTypeEntity));
}
