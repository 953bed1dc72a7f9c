// ClosetManager's rules for what the room player wears.
#include "dressup/character/PlayerComponent.h"
#include "dressup/character/PlayerSkin.h"
#include "dressup/closet/ClosetManager.h"
#include "dressup/closet/ClosetProps.h"
#include "dressup/closet/ClosetSetting.h"
#include "dressup/closet/SavedPaint.h"
#include "dressup/garment/ClothManager.h"
#include "dressup/lace/LaceManager.h"
#include "flow/items/ItemManager.h"

using engine::Node;
namespace Key = StoreKeyLocal;

namespace {

// The room player's entity is the one record of what is worn, with one key per type, so a type can
// hold at most one piece or lace. Also serves as a predicate in CheckNoneCloth, where a null
// result means that nothing of the type is worn.
template <class Type>
Entity* Worn(Type type) {
  return closet::Ref<Entity>(SC::GetC<ClosetManager>()->RoomPlayerEntity(), closet::WornKey(type));
}

/// No piece, and one without a record, allows every lace.
bool Allows(const Entity* piece, const Entity* lace) {
  const ClothSplitData* record = piece ? ClosetManager::GetClothSplitDataByEntity(piece) : nullptr;
  // With a record the list is exhaustive: an empty list refuses every lace.
  return !record ||
         std::ranges::count(record->GetBuffList(), closet::Value(lace, Key::LaceID, "")) > 0;
}

}  // namespace

void ClosetManager::CreatStartCloth() {
  for (const StartClothMatchData& row : ClosetSetting::Ins()->StartClothUnMatchDataList) {
    const ClothSplitData* record =
        SC::GetC<ClothManager>()->GetSplitData(row.ClothSplitID, row.ClothSubType);
    if (!record) continue;
    // Runs when the item has been created. Until then CheckNoneCloth finds no object under the
    // start piece's key and skips the row. The record is captured as a pointer, so it has to stay
    // valid until the callback has run.
    const auto arrived = [this, record](Node* object) {
      closet::SetRef(RoomPlayerEntity(), closet::StartPieceKey(record->ClothSubType), object);
      GetPlayeCByPlayerEntity(RoomPlayerEntity())->AddClothChild(ClothSubType::None, object);
      object->GetOrAdd<SavedPaint>()->Show(*record, std::nullopt);
    };
    SC::GetC<ItemManager>()->CreateItem(record->PrefabName, NodeCallback(this, arrived));
  }
}

// Puts on the piece that was just set as the player's ClothSubTypeEntity. The order matters:
// clashing pieces go back first, which frees the key of this sub type, then the new piece takes
// it, and last the start pieces are shown or hidden by what is now worn.
void ClosetManager::ClothSubTypeEntityChange() {
  Entity* piece = closet::Ref<Entity>(RoomPlayerEntity(), Key::ClothSubTypeEntity);
  const ClothSubType type = closet::SubTypeOf(piece);
  if (type == ClothSubType::None) return;
  CheckOtherClothEntity(type);
  SetClothToPlayerEntity(piece, type);
  CheckNoneCloth();
}

void ClosetManager::CheckOtherClothEntity(ClothSubType st) {
  for (ClothSubType other : ClosetSetting::GetUnMatchSubTypeList(st)) ResetToClothEntity(other);
  // The piece's own sub type is cleared here, whether or not the settings list it, because
  // SetClothToPlayerEntity overwrites the worn key and the former piece could then no longer be
  // found.
  ResetToClothEntity(st);
}

void ClosetManager::SetClothToPlayerEntity(Entity* piece, ClothSubType st) {
  PlayerComponent* body = GetPlayeCByPlayerEntity(RoomPlayerEntity());
  Node* object = closet::Ref<Node>(piece, Key::ClothNode);
  if (!body || !object) return;
  body->AddClothChild(st, object);
  // The garment has left the hanger, so the hanger's collider goes until ResetToClothEntity brings
  // the garment back.
  if (PlayerComponent* hanger = GetPlayeCByItemEntity(piece)) hanger->HideCollider();
  closet::SetRef(RoomPlayerEntity(), closet::WornKey(st), piece);
  // The new piece may not allow laces that were fine before it, and those return to their hangers.
  CheckLaceByCloth(piece);
}

// Moves the garment from the body back to the hanger of its item entity and then clears the worn
// key. Without a hanger or a garment object it changes nothing, the key included. It leaves the
// start pieces as they are, so a caller that takes clothes off has to end with CheckNoneCloth.
void ClosetManager::ResetToClothEntity(ClothSubType st) {
  const Entity* piece = Worn(st);
  PlayerComponent* hanger = GetPlayeCByItemEntity(piece);
  Node* object = closet::Ref<Node>(piece, Key::ClothNode);
  if (!hanger || !object) return;
  hanger->AddClothChild(st, object);
  hanger->ShowCollider();
  closet::SetRef<Entity>(RoomPlayerEntity(), closet::WornKey(st), nullptr);
}

void ClosetManager::CheckNoneCloth() {
  for (const StartClothMatchData& row : ClosetSetting::Ins()->StartClothUnMatchDataList) {
    Node* object = closet::Ref<Node>(RoomPlayerEntity(), closet::StartPieceKey(row.ClothSubType));
    // One worn sub type from the row's list is enough to hide the start piece. With a list of two,
    // wearing either hides it, and it returns when both are off. An empty list keeps it visible.
    const bool covered = std::ranges::any_of(row.UnMatchClothSubTypeS, Worn<ClothSubType>);
    if (object) object->SetActive(!covered);
  }
}

// A lace must have an ID and be allowed by every worn piece at once. Sub types with nothing worn
// do not object, so a bare figure takes any lace that has an ID.
bool ClosetManager::CanAddLace(const Entity* lace) {
  return !closet::Value(lace, Key::LaceID, "").empty() &&
         std::ranges::all_of(kClothSubTypes,
                             [&](ClothSubType type) { return Allows(Worn(type), lace); });
}

// Here the garment wins and the laces it does not allow go back. CheckClothByLace settles the same
// conflict the other way round.
void ClosetManager::CheckLaceByCloth(const Entity* piece) {
  for (const auto& member : engine::EnumMembers<LaceType>()) {
    const Entity* lace = Worn(member.value);
    if (lace && !Allows(piece, lace)) ResetToLaceEntity(member.value);
  }
}

void ClosetManager::CheckClothByLace(const Entity* lace) {
  for (ClothSubType type : kClothSubTypes) {
    if (!Allows(Worn(type), lace)) ResetToClothEntity(type);
  }
  // Pieces may have gone back in the loop, so the start pieces that they covered have to show
  // again.
  CheckNoneCloth();
}

void ClosetManager::LaceTypeEntityChange() {
  Entity* lace = closet::Ref<Entity>(RoomPlayerEntity(), Key::LaceTypeEntity);
  const LaceType type = closet::LaceTypeOf(lace);
  if (type == LaceType::None) return;
  // Frees the key of this lace type first, since SetLaceToPlayerEntity overwrites it. Laces of
  // other types stay on.
  ResetToLaceEntity(type);
  SetLaceToPlayerEntity(lace, type);
}

void ClosetManager::SetLaceToPlayerEntity(Entity* lace, LaceType t) {
  PlayerComponent* body = GetPlayeCByPlayerEntity(RoomPlayerEntity());
  Node* object = closet::Ref<Node>(lace, Key::LaceNode);
  if (!body || !object) return;
  // The body files laces by step sub type, while the worn key goes by lace type. ResetToLaceEntity
  // uses the same conversion for the hanger.
  body->AddLaceChild(LaceManager::LaceTypeToStepSubType(t), object);
  closet::SetRef(RoomPlayerEntity(), closet::WornKey(t), lace);
}

void ClosetManager::ResetToLaceEntity(LaceType t) {
  const Entity* lace = Worn(t);
  PlayerComponent* hanger = GetPlayeCByItemEntity(lace);
  Node* object = closet::Ref<Node>(lace, Key::LaceNode);
  if (!hanger || !object) return;
  hanger->AddLaceChild(LaceManager::LaceTypeToStepSubType(t), object);
  closet::SetRef<Entity>(RoomPlayerEntity(), closet::WornKey(t), nullptr);
}

void ClosetManager::LaceMShoesChange() {
  Node* player = GetPlayeNodeByPlayerEntity(RoomPlayerEntity());
  if (auto* skin = player ? player->GetInChildren<PlayerSkin>(engine::Search::All) : nullptr) {
    // The figure's shoes and a worn LaceM exclude each other. This reads the worn key, so it has
    // to run after that key has changed.
    skin->SetShoesActive(!Worn(LaceType::LaceM));
  }
}

void ClosetManager::RemoveAllLace() {
  for (const auto& member : engine::EnumMembers<LaceType>()) ResetToLaceEntity(member.value);
}

void ClosetManager::RemoveAllCloth() {
  for (ClothSubType type : kClothSubTypes) ResetToClothEntity(type);
  // Done once after the loop, when no garment is left to cover a start piece.
  CheckNoneCloth();
}
