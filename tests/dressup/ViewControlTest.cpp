/*
 * Feeds finger input to the running game and checks how it turns and zooms the character. SetUp()
 * boots and waits until she has walked in, since the tests compare against her resting place.
 * Turning and zooming need ControlManager to be released with Stop(false) and a touch that doesn't
 * begin on the UI.
 */
#include <gmock/gmock.h>

#include "dressup/character/ControlManager.h"
#include "dressup/character/PlayerManager.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "support/GameFixture.h"
#include "ui/screens/GUIManager.h"

namespace {

using engine::Input;
using engine::Vec2;

class ViewControlTest : public GameFixture {
 protected:
  void SetUp() override {
    Boot();
    Wait(3);
    character = Get<PlayerManager>()->PlayerNode();
  }

  // A frame passes after each phase, so press, move and lift are seen as separate events.
  void Drag(Vec2 from, Vec2 by) {
    Input::Get().PressFinger(0, from);
    Frames();
    Input::Get().MoveFinger(0, from + by);
    Frames();
    Input::Get().LiftFinger(0, from + by);
    Frames();
  }

  engine::Node* character = nullptr;
};

TEST_F(ViewControlTest, TheClientHasWalkedInAndStandsBreathing) {
  EXPECT_NEAR(character->Position().x, 0, 1e-4f);
  EXPECT_EQ(character->GetInChildren<engine::Animator>()->CurrentClip(), "Idle");
  const engine::Node* head = character->At("Player/Bip001/Pelvis/Spine/Chest/Neck/Head");
  const engine::Vec3 before = head->Position();
  Wait(0.7f);
  EXPECT_GT(glm::distance(head->Position(), before), 0.002f);
}

TEST_F(ViewControlTest, ADragTurnsHerOnlyWhileAllowedAndBesideTheUi) {
  const engine::Quat facing = character->Rotation();
  // Control is still held back here, so this drag does nothing. The second comes after the release
  // but begins on a button, and belongs to the UI even though it leaves it.
  Drag({360, 640}, {-60, 0});
  ControlManager::Ins->Stop(false);
  Drag(engine::Camera::Main()->WorldToScreen(Find("StartBtn")->Position()), {-200, 400});
  EXPECT_EQ(character->Rotation(), facing);

  Get<GUIManager>()->HideAllGUI();
  Drag({360, 640}, {-60, 0});
  EXPECT_NEAR(character->Euler().y, 60 * ControlManager::Ins->RotateSpeed, 0.01f);
}

TEST_F(ViewControlTest, APinchZoomsAboutItsCentreAndLeadsBackToThePlacement) {
  ControlManager::Ins->Stop(false);
  Get<GUIManager>()->HideAllGUI();
  const Trans& placement = *Get<PlayerManager>()->GetPlayerTrans(CameraTransState::Enter);
  // The point of her body at world height 2, between the fingers, which must stay there while she
  // grows.
  const engine::Vec3 underFingers = character->ToLocal({0, 2, 0});
  const auto spread = [&](float from, float to) {
    for (int step = 0; step <= 20; ++step) {
      const float half = glm::mix(from, to, step / 20.f);
      Input::Get().MoveFinger(0, {360 - half, 840});
      Input::Get().MoveFinger(1, {360 + half, 840});
      Frames();
    }
  };
  // The fingers start 20 pixels either side of 360, just where spread() begins, so its first step
  // makes no jump.
  Input::Get().PressFinger(0, {340, 840});
  Input::Get().PressFinger(1, {380, 840});
  Frames();

  // The fingers end 17 times as far apart, yet the scale stops at twice the placement's.
  spread(20, 340);
  EXPECT_FLOAT_EQ(character->LocalScale().y, 2 * placement.scale.y);
  EXPECT_NEAR(character->ToWorld(underFingers).y, 2, 1e-3f);
  spread(340, 20);
  EXPECT_EQ(character->LocalScale(), placement.scale);
  EXPECT_LT(glm::distance(character->Position(), placement.position), 1e-3f);
  // Her x axis still has no depth, so moving two fingers sideways hasn't turned her.
  EXPECT_NEAR(character->ToWorld({1, 0, 0}).z, 0, 1e-3f);
}

}  // namespace
