/*
 * Creates, registers, replaces and retires the live characters, and routes clothes and skins to
 * them. Creation goes through ItemManager and ends in a callback, where InitPlayerNode dresses the
 * node and enters it under its tag. ClearPlayerNode is the way back to the pool. A replacement
 * combines both and then carries placement, outfit and any walk in progress over to the newcomer.
 */
#include "dressup/character/PlayerManager.h"

#include "core/camera/CcameraManager.h"
#include "core/helpers/NodeHelper.h"
#include "core/pools/GameElementManager.h"
#include "dressup/character/PlayerComponent.h"
#include "dressup/character/PlayerSkin.h"
#include "dressup/character/Skeleton.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "flow/items/ItemManager.h"

using engine::Node;
using StoreKeyLocal::PlayerEntity;

namespace {

// Accepts null, so the result of a lookup can be passed in unchecked.
PlayerSkin* SkinOf(Node* character) {
  return character ? character->GetInChildren<PlayerSkin>() : nullptr;
}

}  // namespace

Node* PlayerManager::GetPlayerNode(std::string_view tag) const {
  const auto found = PlayerNodeList.find(tag.empty() ? NowPlayerTag : tag);
  return found == PlayerNodeList.end() ? nullptr : found->second.Get();
}

Node* PlayerManager::PlayerParent() {
  if (!playerParent) playerParent = NodeHelper::GetOrCreateObj("PlayerParent");
  return playerParent;
}

void PlayerManager::Start(NodeCallback callback) {
  // The callback is not called in this case.
  if (!PlayerData) return engine::LogError("no character has been chosen");
  CreatePlayerItem(PlayerData->PrefabName, PlayerData->SkinStr, std::move(callback), PlayerEntity);
}

void PlayerManager::CreatePlayerItem(const std::string& prefabName, const std::string& skinStr,
                                     NodeCallback callback, const std::string& tag) {
  // Captures copies of the strings and the callback, so the caller's references need not outlive
  // the request.
  const auto arrived = [=, this](Node* item) {
    InitPlayerNode(item, skinStr, tag);
    callback(item);
  };
  SC::GetC<ItemManager>()->CreateItem(prefabName, {this, arrived});
}

void PlayerManager::InitPlayerNode(Node* item, const std::string& skinStr, const std::string& tag) {
  item->SetParent(PlayerParent(), /*keepWorld=*/false);
  // A node from the pool may still have the placement of its last use.
  item->SetLocalPosition(engine::Vec3(0));
  item->SetLocalRotation(engine::kNoRotation);
  if (PlayerSkin* skin = SkinOf(item)) {
    skin->ChangeSkin(skinStr);
    skin->InitShoes();
  }
  // If the node is already registered under this tag, clearing would send the very character just
  // dressed to the pool. The entry is written afterwards because clearing empties it.
  if (GetPlayerNode(tag) != item) ClearPlayerNode(tag);
  PlayerNodeList[tag] = item;
}

void PlayerManager::ClearPlayerNode(std::string_view tag) {
  const auto found = PlayerNodeList.find(tag);
  // The entry is emptied before the node is given away, so a lookup no longer finds it. The tag
  // itself stays in the map with a null handle.
  Node* character =
      found == PlayerNodeList.end() ? nullptr : std::exchange(found->second, {}).Get();
  if (!character) return;
  // It may come out of the pool again at once, and must not go on walking then.
  engine::KillTweens(character);
  if (auto* animator = character->GetInChildren<engine::Animator>()) {
    animator->SetBool("Move", false);
  }
  SC::GetC<GameElementManager>()->ThrowIntoPool(character);
}

void PlayerManager::ClearAll() {
  // Characters under tags other than these two stay.
  ClearPlayerNode(PlayerEntity);
  ClearIconPlayer();
}

void PlayerManager::ChangePlayerItem(const std::string& prefabName, const std::string& skinStr,
                                     NodeCallback callback) {
  const engine::Handle<Node> old = GetPlayerNode();
  const engine::Handle<PlayerComponent> oldBody =
      old ? old->GetInChildren<PlayerComponent>(engine::Search::All) : nullptr;
  // Without a character that can wear things there is nothing to replace, and the callback is not
  // called.
  if (!oldBody) return;

  // The old character stays out of the pool until the new one exists, so they are never one object.
  const auto arrived = [=, this](Node* item) {
    // Has to be read first: InitPlayerNode clears the old character, which kills its tweens.
    const bool wasMoving = engine::IsTweening(old.Get());
    InitPlayerNode(item, skinStr, PlayerEntity);
    // The old node has gone to the pool by now, but its placement and outfit are still read from
    // it, so pooling must leave both intact.
    SwitchPlayerNode(item, old);
    if (PlayerComponent* body = GetLaceComponent(PlayerEntity)) oldBody->ChangeAllClothParent(body);
    FollowShoeSlot();
    if (wasMoving) {
      // The newcomer has no tween of its own, so it sets out again from where the old one stood
      // towards the current camera state's placement.
      SetPlayerTrans(SC::GetC<CcameraManager>()->NowCameraTransState, -1, PlayerEntity);
    }
    callback(item);
  };
  SC::GetC<ItemManager>()->CreateItem(prefabName, {this, arrived});
}

void PlayerManager::SwitchPlayerNode(Node* item, const Node* oldItem) {
  // The parent comes first because the local scale set below is relative to it.
  item->SetParent(PlayerParent());
  item->SetPosition(oldItem->Position());
  item->SetRotation(oldItem->Rotation());
  item->SetLocalScale(oldItem->LocalScale());
}

void PlayerManager::SwitchModePlayer(const std::optional<std::string>& playerGroupID,
                                     NodeCallback callback) {
  if (!PlayerData) return;
  // Copied because the draw below changes which record PlayerData points to.
  const std::string skin = PlayerData->SkinStr;
  // Safe to dereference only because of the check above: a failed draw returns the character
  // chosen before. The draw may also yield the same character again.
  ChangePlayerItem(RefreshPlayerData(playerGroupID, skin)->PrefabName, skin, std::move(callback));
}

void PlayerManager::ChangeSkin(const std::string& skinStr) {
  // Takes the character under NowPlayerTag, whereas FollowShoeSlot takes the one under
  // PlayerEntity.
  if (PlayerSkin* skin = SkinOf(GetPlayerNode())) skin->ChangeSkin(skinStr);
}

void PlayerManager::FollowShoeSlot() {
  if (PlayerSkin* skin = SkinOf(PlayerNode())) skin->FollowShoeSlot();
}

PlayerComponent* PlayerManager::GetLaceComponent(std::string_view tag, Node* player) const {
  // A given node wins over the tag.
  if (!player) player = GetPlayerNode(tag);
  return player ? player->GetInChildren<PlayerComponent>() : nullptr;
}

void PlayerManager::SetParent(StepSubType type, Node* item, std::string_view tag) {
  if (PlayerComponent* body = GetLaceComponent(tag)) body->AddLaceChild(type, item);
}

void PlayerManager::SetParent(ClothSubType type, Node* item, std::string_view tag) {
  if (PlayerComponent* body = GetLaceComponent(tag)) body->AddClothChild(type, item);
}

Node* PlayerManager::GetParent(ClothSubType type) const {
  PlayerComponent* body = GetLaceComponent(PlayerEntity);
  return body ? body->GetParent(type) : nullptr;
}

Node* PlayerManager::GetPlayerNodeBoneRoot(Node* item, std::string_view tag) const {
  return FindSkeletonRoot(item ? item : GetPlayerNode(tag));
}
