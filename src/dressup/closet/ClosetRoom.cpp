// ClosetManager's room: building, showing, locks, the delete mode and the photo.
#include "core/camera/CcameraManager.h"
#include "core/entity/BindPropManager.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "core/timers/TimerManager.h"
#include "dressup/character/PlayerComponent.h"
#include "dressup/character/PlayerManager.h"
#include "dressup/closet/ClosetComponent.h"
#include "dressup/closet/ClosetManager.h"
#include "dressup/closet/ClosetProps.h"
#include "dressup/closet/ClosetSetting.h"
#include "engine/tween/Tween.h"
#include "flow/items/ItemManager.h"
#include "flow/items/PriceManager.h"
#include "gallery/background/MapManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

using engine::Node;
namespace Key = StoreKeyLocal;

namespace {

constexpr char kEntranceTimer[] = "WaitRoomRot111";
constexpr int kPhotoTransition = 2;

void Place(CameraTransState state, float seconds = 0) {
  SC::GetC<CcameraManager>()->SetCamera(state, seconds, Key::CloakRoomPlayer);
}

/// A screen taller than the design sees as much of the room's width, and more of its height.
void UsePerspective() {
  auto* camera = SC::GetC<CcameraManager>();
  camera->ResetManiCameraTransform();
  camera->SetOrthographic(false);
  const float taller = std::max(1.f, SC::GetC<GUIManager>()->AspectFactor());
  // The tangent is scaled and not the angle, because the visible height grows with the tangent of
  // half the field. A field of 60 degrees on a screen 1.2 times as tall gives 0.577 * 1.2 = 0.693,
  // which is about 34.7 degrees per half and 69.4 in all. The lower limit of 1 leaves wider
  // screens with the set field.
  const float slope = std::tan(glm::radians(ClosetSetting::Ins()->CameraFieldOfView / 2));
  camera->SetFieldOfView(2 * glm::degrees(std::atan(slope * taller)));
}

void UseStageView() {
  SC::GetC<CcameraManager>()->ResetManiCameraTransform();
  SC::GetC<CcameraManager>()->SetOrthographic(true);
}

/// She shares the stage with the room player during a closet photo.
void ShowLevelCharacter(bool show) {
  if (Node* character = SC::GetC<PlayerManager>()->PlayerNode()) character->SetActive(show);
}

}  // namespace

Entity* ClosetManager::RoomPlayerEntity() {
  // Made on first use, so callers may ask about the room before it exists; its references are then
  // null.
  if (!roomPlayerEntity) {
    roomPlayerEntity = SC::GetC<EntityManager>()->CreateEntity(EntityType::ThirdPlayer);
  }
  return roomPlayerEntity;
}

Node* ClosetManager::GetPlayeNodeByPlayerEntity(const Entity* e) {
  return closet::Ref<Node>(e, Key::PlayerNode);
}

Node* ClosetManager::GetPlayeRoomByPlayerEntity(const Entity* e) {
  return closet::Ref<Node>(e, Key::CloakRoom);
}

PlayerComponent* ClosetManager::GetPlayeCByPlayerEntity(const Entity* e) {
  Node* body = GetPlayeNodeByPlayerEntity(e);
  return body ? body->GetInChildren<PlayerComponent>(engine::Search::All) : nullptr;
}

void ClosetManager::InitRoomNode() {
  // There are three cases. A room that is there is switched on without another entrance. One that
  // was asked for but has not arrived takes neither branch, since the flag is already set.
  // Otherwise building starts.
  if (Node* room = RoomNode()) {
    room->SetActive(true);
    if (Node* player = GetPlayeNodeByPlayerEntity(RoomPlayerEntity())) {
      player->SetActive(true);
      LaceMShoesChange();
      Place(CameraTransState::ClosetEnd);
    }
  } else if (!SC::GetC<RoleData>()->GetRoleTempData(Key::InitCloset, false)) {
    CreatCloakRoomAndPlayer();
  }
  // Needed on each showing, because HideRoomNode leaves the camera in the stage view.
  UsePerspective();
}

void ClosetManager::CreatCloakRoomAndPlayer() {
  // Set before asking, so that opening the closet again while the room is on its way does not
  // order a second one.
  SC::GetC<RoleData>()->SetRoleTempData(Key::InitCloset, true);
  const auto arrived = [this](Node* room) {
    // The room must be known before the player is asked for, since DoPath uses RoomNode without
    // testing it.
    closet::SetRef(RoomPlayerEntity(), Key::CloakRoom, room);
    SetSortNode(false);
    const ClosetSetting* setting = ClosetSetting::Ins();
    SC::GetC<PlayerManager>()->CreatePlayerItem(setting->PrefabName, setting->PrefabSkin,
                                                {this, &ClosetManager::InitRoomPlayer},
                                                Key::CloakRoomPlayer);
  };
  SC::GetC<ItemManager>()->CreateItem(Key::CloakRoom, NodeCallback(this, arrived));
}

void ClosetManager::InitRoomPlayer(Node* player) {
  Entity* room = RoomPlayerEntity();
  closet::SetRef(room, Key::PlayerNode, player);
  auto* bus = SC::GetC<BindPropManager>();
  // This key and LaceTypeEntity are bound without a type name. WornKey adds one, so the last
  // binding concerns LaceM alone.
  bus->BindCustomProp(room, Key::ClothSubTypeEntity,
                      {this, &ClosetManager::ClothSubTypeEntityChange});
  bus->BindCustomProp(room, Key::LaceTypeEntity, {this, &ClosetManager::LaceTypeEntityChange});
  bus->BindCustomProp(room, Key::SortClothing, {this, &ClosetManager::SortClothingChange}, true);
  bus->BindCustomProp(room, closet::WornKey(LaceType::LaceM),
                      {this, &ClosetManager::LaceMShoesChange});
  CreatStartCloth();
  Place(CameraTransState::ClosetReady);
  DoPath();
}

void ClosetManager::DoPath() {
  Node* turning = RoomNode()->Find("Room");
  if (!turning) return;
  const ClosetSetting* setting = ClosetSetting::Ins();
  turning->SetLocalEuler(setting->RoomStartRot);
  engine::TweenTurn(turning, setting->RoomEndRot, setting->RoomRotTime)
      .SetEase(engine::Ease::Linear);
  // WalkIn tests this flag when the timer ends. Tween and timer share RoomRotTime, so the walk
  // begins as the turn finishes.
  entering = true;
  SC::GetC<TimerManager>()->CreateDelayTimeOne(
      TimerType::Battle, kEntranceTimer, setting->RoomRotTime, {this, &ClosetManager::WalkIn});
}

// Once the room is left, the rest of the entrance must not pull the camera back into it.
void ClosetManager::WalkIn() {
  // The flag is tested here after the turn and again after the walk, because HideRoomNode or
  // StartPhoto may clear it during either. The exchange also marks the entrance as over.
  if (!entering) return;
  const auto arrived = [this] {
    if (!std::exchange(entering, false)) return;
    Place(CameraTransState::ClosetEnd, CcameraManager::kPlacementTime);
  };
  SC::GetC<PlayerManager>()->DoEnterAni(CameraTransState::ClosetEnter, Key::CloakRoomPlayer,
                                        {this, arrived});
}

void ClosetManager::HideRoomNode() {
  Node* player = GetPlayeNodeByPlayerEntity(RoomPlayerEntity());
  if (!player) return;
  // Keeps a pending timer or walk from moving the camera later.
  entering = false;
  player->SetActive(false);
  if (!RoomNode()) return;
  RoomNode()->SetActive(false);
  SC::GetC<CcameraManager>()->SetCamera(CameraTransState::Enter, 0, Key::PlayerEntity);
  UseStageView();
}

void ClosetManager::SetClothClosetList(ClosetType type, Closets list) {
  ClosetList[type] = std::move(list);
  // The list is stored first, because IsLock looks a wardrobe up in it and takes one that it does
  // not find as locked. Hanging comes after Init, since pieces and laces need the wardrobes' slots
  // and would otherwise all wait.
  for (ClosetComponent* wardrobe : ClosetList[type]) wardrobe->Init(false);
  if (type == ClosetType::Lace) {
    CreateLaceEntitys();
    CreateLaceNodes();
  } else if (type == ClosetType::Cloth) {
    CreateClothEntitys();
    CreateClothNodes();
  }
}

std::string ClosetManager::UnlockKey(const ClosetComponent* c) {
  const Closets& list = GetClosetList(c->ClosetType);
  const auto found = std::ranges::find(list, c, &engine::Handle<ClosetComponent>::Get);
  if (found == list.end()) return {};
  // Numbers count from 1: the third wardrobe has index 2 and gets ClosetUnlock followed by 3,
  // whichever its kind. Changing the order of the list would therefore move a purchase to another
  // wardrobe.
  return Key::ClosetUnlock + std::to_string(found - list.begin() + 1);
}

bool ClosetManager::IsLock(const ClosetComponent* c) {
  const std::string key = UnlockKey(c);
  return key.empty() || !SC::GetC<PriceManager>()->IsUnlock(key, c->PriceID);
}

void ClosetManager::TryUnlockCloset(const ClosetComponent* c, engine::Callback<bool> action) {
  const std::string key = UnlockKey(c);
  if (key.empty() || !IsLock(c)) return;
  const auto answered = [this, action](bool success) {
    // The wardrobes are opened and filled before the caller hears of it, so its action finds the
    // new state.
    if (success) UnlockSuccess();
    action(success);
  };
  SC::GetC<PriceManager>()->TypUnlockItem(key, c->PriceID, {this, answered});
}

// One key opens a wardrobe of each kind, so all of them look at their locks again.
void ClosetManager::UnlockSuccess() {
  for (const auto& [type, list] : ClosetList) {
    for (ClosetComponent* wardrobe : list) wardrobe->Init(false);
  }
  // Comes after the loop, so that waiting items can use the slots of every wardrobe that has just
  // opened.
  PutInFreeCloths();
  PutInFreeLaces();
}

void ClosetManager::SetSortCloth(bool v) {
  // The write itself switches the mode, through the binding to SortClothingChange.
  if (v != GetSortCloth()) closet::SetValue(RoomPlayerEntity(), Key::SortClothing, v);
}

bool ClosetManager::GetSortCloth() {
  return closet::Value(RoomPlayerEntity(), Key::SortClothing, false);
}

void ClosetManager::SortClothingChange() {
  const bool dressing = !GetSortCloth();
  if (Node* player = GetPlayeNodeByPlayerEntity(RoomPlayerEntity())) player->SetActive(dressing);
  LaceMShoesChange();
  // Only the lace wardrobes hide their items; the pieces stay in view, since they are what this
  // mode deletes.
  for (ClosetComponent* wardrobe : GetClosetList(ClosetType::Lace)) {
    wardrobe->ActiveAllItem(dressing);
  }
}

void ClosetManager::SetSortNode(bool v) {
  if (Node* screen = RoomNode() ? RoomNode()->Find("SortNode") : nullptr) screen->SetActive(v);
}

void ClosetManager::StartPhoto() {
  // A walk that ends during the photo would otherwise move the camera to ClosetEnd.
  entering = false;
  closet::SetValue(RoomPlayerEntity(), Key::ClosetPhoto, true);
  ShowLevelCharacter(false);
  // Makes the room player the current one until PhotoOver sets the tag back.
  SC::GetC<PlayerManager>()->SetNowPlayerTag(Key::CloakRoomPlayer);
  Place(CameraTransState::Photo);
  UseStageView();
  SC::GetC<MapManager>()->Start();
  SC::GetC<MapManager>()->RandomBG();
  SC::GetC<GUIManager>()->HideGUI(GUIStringLocal::ClosetGUI);
  SC::GetC<GUIManager>()->ShowGUI(GUIStringLocal::TakePhotoGUI);
  SC::GetC<EffectManager>()->ShowTransit(kPhotoTransition);
}

bool ClosetManager::IsClosetPhoto() {
  return closet::Value(RoomPlayerEntity(), Key::ClosetPhoto, false);
}

void ClosetManager::PhotoOver() {
  closet::SetValue(RoomPlayerEntity(), Key::ClosetPhoto, false);
  SC::GetC<PlayerManager>()->SetNowPlayerTag(Key::PlayerEntity);
  Place(CameraTransState::ClosetEnter);
  UsePerspective();
  SC::GetC<RoleManager>()->SaveClosetData();
  SC::GetC<MapManager>()->ClearAll();
  SC::GetC<MapManager>()->BaseBG();
  ShowLevelCharacter(true);
  // Has to follow UsePerspective, because it ends with the level's camera placement and the
  // orthographic view. The level's character is switched on before the camera returns to her.
  HideRoomNode();
  SC::GetC<GUIManager>()->ShowGUI(GUIStringLocal::RankGUI);
}
