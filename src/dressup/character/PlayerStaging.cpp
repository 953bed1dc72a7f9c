/*
 * Moves, turns and scales the characters on stage, and runs their entrance, spin and cheer. A
 * placement goes from SetPlayerTrans through SetTrans to a separate step for position, rotation
 * and scale; of these, only SetPlayerTrans also announces the state in RoleData. Characters are
 * looked up by tag, and a placement for one that is absent changes nothing. The rest creates and
 * clears extra items, such as the score, the portrait figure and the crown.
 */
#include "core/camera/CcameraManager.h"
#include "core/camera/Moves.h"
#include "core/config/GameSetting.h"
#include "core/pools/AnimationManager.h"
#include "core/sound/SoundManager.h"
#include "core/storage/RoleData.h"
#include "core/timers/TimerManager.h"
#include "dressup/character/PlayerManager.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "flow/items/ItemManager.h"
#include "flow/require/RequireManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/screens/GUIManager.h"

using engine::Animator;
using engine::Node;
using engine::Vec3;

namespace {

constexpr char kScore[] = "Score";

}  // namespace

const Trans* PlayerManager::GetPlayerTrans(CameraTransState state) const {
  return GameSetting::Ins()->GetPTrans(state);
}

float PlayerManager::GetPlayerTransTime(CameraTransState state) const {
  return GameSetting::Ins()->GetTransTime(state);
}

void PlayerManager::SetPlayerTrans(CameraTransState state, float tempTime, std::string_view tag) {
  const Node* character = GetPlayerNode(tag);
  // A state without a placement is turned away before any tween is killed, so a move already under
  // way goes on undisturbed.
  const Trans* trans = character ? GetPlayerTrans(state) : nullptr;
  if (!trans) return;
  // Ends a move still under way, which would otherwise keep writing to the same node against the
  // new one.
  engine::KillTweens(character);
  // A tempTime of -1 stands for the state's own time from the settings; any other value, 0
  // included, is passed on as given.
  SetTrans(*trans, tempTime == -1 ? GetPlayerTransTime(state) : tempTime, tag);
  CallBackPlayerTransState(state);
}

void PlayerManager::SetTrans(const Trans& trans, float time, std::string_view tag) {
  SetPosition(trans.position, time, tag);
  SetRotate(trans.rotation, time, tag);
  SetScale(trans.scale, time, tag);
}

void PlayerManager::SetPosition(Vec3 pos, float time, std::string_view tag) {
  if (Node* character = GetPlayerNode(tag)) MoveNodeTo(character, pos, time);
}

void PlayerManager::SetRotate(Vec3 eulerAngles, float time, std::string_view tag) {
  // A rotation of (1, 1, 1) is a marker that leaves the character facing as it does, so exactly
  // those angles cannot be asked for.
  if (eulerAngles == Vec3(1)) return;
  if (Node* character = GetPlayerNode(tag)) TurnNodeTo(character, eulerAngles, time);
}

void PlayerManager::SetScale(Vec3 scale, float time, std::string_view tag) {
  if (Node* character = GetPlayerNode(tag)) ScaleNodeTo(character, scale, time);
}

void PlayerManager::CallBackPlayerTransState(CameraTransState state) {
  SC::GetC<RoleData>()->Announce(StoreKeyLocal::PlayerTransState, state);
}

void PlayerManager::DoEnterAni(CameraTransState state, const std::string& tag,
                               engine::Callback<> action) {
  Node* character = GetPlayerNode(tag);
  if (!character) return;
  // The camera sets the length of the walk: the duration it returns is also the delay after which
  // the timer ends the animation.
  const float duration = SC::GetC<CcameraManager>()->SetCamera(state, -1, tag);
  auto* animator = character->GetInChildren<Animator>();
  if (!animator) return;

  // There is one timer for all entrances, so one that it no longer waits for ends here.
  if (walking_) walking_->SetBool("Move", false);
  walking_ = animator;
  animator->SetBool("Move", true);
  // Captures by value because it runs after this method has returned. The walk is switched off
  // before the action, so the action can start an animation of its own.
  const auto arrived = [animator, action] {
    animator->SetBool("Move", false);
    action();
  };
  SC::GetC<TimerManager>()->CreateDelayTimeOne(TimerType::Battle, "WaitMoveEnd", duration,
                                               {animator, arrived});
}

void PlayerManager::Rotate(engine::Vec2 lastPos, engine::Vec2 nowPos, float RotateSpeed) {
  Node* character = GetPlayerNode();
  if (!character) return;
  // In canvas units, so that a swipe across the screen turns the figure as far on any screen.
  const float units = (lastPos.x - nowPos.x) / SC::GetC<GUIManager>()->PixelsPerUnit();
  // Multiplied on the right, the turn goes about the character's own upright axis. A drag from x =
  // 300 to x = 200 at 2 pixels a unit is 50 units, which gives 50 * RotateSpeed.
  character->SetLocalRotation(character->LocalRotation() *
                              engine::FromEuler({0, units * RotateSpeed, 0}));
}

void PlayerManager::StartRotateAni(float time) {
  constexpr float kBurstSeconds = 2;
  Node* character = PlayerNode();
  if (!character) return;
  SC::GetC<SoundManager>()->PlaySoundByName("PlayerRotate");
  SC::GetC<EffectManager>()->ClothShowEff1(kBurstSeconds);
  SC::GetC<EffectManager>()->ClothShowEff2(time);
  // The spin starts from the unrotated pose, whatever way an earlier drag has left the figure
  // facing. StopRotateAni ends it by killing the tweens of this same node.
  character->SetRotation(engine::kNoRotation);
  SC::GetC<AnimationManager>()->Rotate(character, Vec3(0), GameSetting::Ins()->ClothEndShowSpeed,
                                       -1);
}

void PlayerManager::StopRotateAni() {
  if (const Node* character = PlayerNode()) engine::KillTweens(character);
  SC::GetC<EffectManager>()->WinEff(-1);
}

void PlayerManager::PlayHappy() {
  Node* character = GetPlayerNode();
  if (!character) return;
  SC::GetC<SoundManager>()->PlaySoundByName("Happy");
  if (auto* animator = character->GetInChildren<Animator>()) animator->SetTrigger("Happy");
}

void PlayerManager::CreateScore() {
  SC::GetC<ItemManager>()->CreateItem(kScore, std::string(kScore));
}

void PlayerManager::ClearScore() { SC::GetC<ItemManager>()->ClearItem(kScore); }

void PlayerManager::ClearWinOrLose() {
  SC::GetC<ItemManager>()->ClearItem(StoreKeyLocal::PlayerRotateTip);
}

void PlayerManager::CreateIconPlayer() {
  if (!PlayerData) return;
  // The leading :: is needed because the member PlayerData hides the type of that name. The
  // portrait takes its group from the Demo mode but its skin from the current player.
  const ::PlayerData* client =
      GetNewPlayerData(GetPlayerGroupID(ModeType::Demo), PlayerData->SkinStr);
  if (!client) return;
  const auto place = [this] {
    constexpr float kSeconds = 0.6f;
    // Uses SetTrans rather than SetPlayerTrans, so placing the portrait announces no camera state.
    SetTrans(GameSetting::Ins()->IconPlayerTrans, kSeconds, StoreKeyLocal::IconPlayer);
  };
  CreatePlayerItem(client->PrefabName, client->SkinStr, {this, place}, StoreKeyLocal::IconPlayer);
}

void PlayerManager::CheckFiexdClient(Node* parent) {
  const RequireData* requirement = SC::GetC<RequireManager>()->GetRequireData();
  if (!requirement || requirement->ClientType != RequireType::Vip) return;
  const auto place = [parent](Node* crown) {
    crown->SetParent(parent);
    // Has to follow SetParent, as both values are relative to the new parent: the crown sits on
    // its origin at plain size.
    crown->SetLocalPosition(Vec3(0));
    crown->SetLocalScale(Vec3(1));
  };
  SC::GetC<ItemManager>()->CreateItem("Crown", StoreKeyLocal::Crown, {parent, place},
                                      /*single=*/true);
}

void PlayerManager::ClearVipCrown() { SC::GetC<ItemManager>()->ClearItem(StoreKeyLocal::Crown); }
