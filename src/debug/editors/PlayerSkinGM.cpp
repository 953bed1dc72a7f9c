/*
 * Composes a skin string from three choice groups, steps through the roster, and moves the
 * character while a direction is held. Each direction stores a step action through Hold, and
 * Update repeats it until a pointer event clears isPointDown. The skin and the roster ID are left
 * in Helper and PlayerManager, outside this page. The steps change only the character's node, so
 * Reset can undo them by setting the current camera state again.
 */
#include "debug/editors/PlayerSkinGM.h"

#include "core/camera/CcameraManager.h"
#include "core/helpers/Helper.h"
#include "debug/Wiring.h"
#include "debug/editors/ClothChangeGM.h"
#include "dressup/character/PlayerManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Text.h"

using engine::Node;
using engine::Vec3;

namespace {

// The roster IDs run from 1 to this number, and then start over.
constexpr int kLastCharacter = 4;

/// An ID that is no number stays.
std::string NextID(const std::string& id) {
  // "1" gives "2", and "4" wraps to "1".
  const auto number = engine::ParseInt(id);
  if (!number) return id;
  return std::to_string(*number < kLastCharacter ? *number + 1 : 1);
}

}  // namespace

void PlayerSkinGM::OnCreate() {
  const Node* root = GetNode();
  Body.Init(root->At("Body"));
  Hair.Init(root->At("Hair"));
  HairColor.Init(root->At("HairColor"));
  WhenClicked(root, "ApplyBtn", {this, &PlayerSkinGM::ApplySkin});
  // Clears only the stored string; the character on stage is not changed by this.
  WhenClicked(root, "ResetBtn", [] { Helper::GMSkinStr.clear(); });
  WhenClicked(root, "ChangePlayerBtn", &PlayerSkinGM::NextCharacter);
  PlayerNodeText = root->At<engine::Text>("Move/Info/Pos");
}

void PlayerSkinGM::ApplySkin() {
  // The indices count from 0 in child order: the second body, first hair and third colour give
  // "1-0-2".
  Helper::GMSkinStr = fmt::format("{}-{}-{}", Body.Index(), Hair.Index(), HairColor.Index());
  SC::GetC<PlayerManager>()->ChangeSkin(Helper::GMSkinStr);
}

void PlayerSkinGM::NextCharacter() {
  PlayerManager& players = *SC::GetC<PlayerManager>();
  if (!players.PlayerData) return;
  players.PlayerIDGM = NextID(players.PlayerData->ID);
  // When no record comes back, the present one stays, so the line below still has a prefab and a
  // skin to use.
  if (PlayerData* fresh = players.GetNewPlayerData()) players.PlayerData = fresh;
  players.ChangePlayerItem(players.PlayerData->PrefabName, players.PlayerData->SkinStr);
  // Refilling the rows also applies the saved placements again while bones are off, so the pieces
  // on the new character get them too.
  if (ClothChangeGM::Ins) ClothChangeGM::Ins->RefreshAllItem();
}

void PlayerSkinGM::OnPointerDown(engine::Callback<> action) {
  // Replaces the action of any earlier hold. Releasing clears only the flag, so the action stays
  // stored but is not run.
  m_OnLongpress = std::move(action);
  isPointDown = true;
  invokeTime = engine::Scene::Current().Time();
}

void PlayerSkinGM::Hold(Vec3 direction) {
  OnPointerDown({this, [this, direction] { Step(direction); }});
}

void PlayerSkinGM::Update() {
  const double now = engine::Scene::Current().Time();
  // At most one step is made in a frame, and time beyond the interval is not carried over. With an
  // interval of 0.1 and frames of 0.03 seconds, a step comes every 0.12 seconds.
  if (!isPointDown || now - invokeTime <= interval) return;
  invokeTime = now;
  m_OnLongpress();
}

void PlayerSkinGM::Step(Vec3 direction) {
  Node* character = SC::GetC<PlayerManager>()->GetPlayerNode();
  if (!character) return;
  // The rotation turns the direction from the character's axes into the world's. If she is turned
  // 180 degrees about y, a step left adds 0.1 to the world x.
  character->SetPosition(character->Position() + character->Rotation() * direction * move);
  ShowPosition(*character);
}

void PlayerSkinGM::Reset() {
  const Node* character = SC::GetC<PlayerManager>()->GetPlayerNode();
  if (!character) return;
  CcameraManager& camera = *SC::GetC<CcameraManager>();
  // The state is the one already set; setting it again is what brings back its placement.
  camera.SetCamera(camera.CameraNowState, 0, StoreKeyLocal::PlayerEntity);
  ShowPosition(*character);
}

void PlayerSkinGM::ShowPosition(const Node& character) {
  // Adding zero drops the sign of a negative zero.
  const Vec3 at = glm::round(character.Position() * 10.f) / 10.f + 0.f;
  // An x of -0.04 rounds to negative zero, and thus shows as "0.0".
  PlayerNodeText->text = fmt::format("({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z);
}

void PlayerSkinGM::Describe(engine::Fields& fields) {
  fields.Add("move", move)
      .Add("interval", interval)
      .Method("Up", this, &PlayerSkinGM::Up)
      .Method("Down", this, &PlayerSkinGM::Down)
      .Method("Left", this, &PlayerSkinGM::Left)
      .Method("Right", this, &PlayerSkinGM::Right)
      .Method("Reset", this, &PlayerSkinGM::Reset)
      .Method("OnPointerUp", this, &PlayerSkinGM::OnPointerUp)
      .Method("OnPointerExit", this, &PlayerSkinGM::OnPointerExit);
}
