/*
 * Runs the game and checks, by positions on the screen, that the posing handles move the figure's
 * skeleton and that stored poses play back. OpenPosing has to come first because it brings up the
 * rig, and the handles then need one more key or button before they are active. After that
 * DragHandle moves a handle and Bone reads where the skeleton went, and the checks compare such
 * places.
 */
#include <gmock/gmock.h>

#include "support/Journey.h"
#include "support/LevelPlay.h"

namespace {

using engine::Vec2;

/// Within a few pixels: a drag begins only after some travel.
MATCHER_P(IsNear, point, "") { return glm::distance(arg, point) < 14; }

void OpenPosing(Journey& game) {
  game.Tap("GMGUI/GmShowBtn");
  game.Tap("Info1/PosingBtn");
  game.Until("PosingRig(Clone)");
  game.Wait(0.1f);
}

/// Of the character herself; each garment brings an idle skeleton with the same names.
Vec2 Bone(Journey& game, const std::string& below) {
  return game.Node("Player/Bip001/Pelvis" + below).at;
}

// The start is read afresh from the handle, so the distance is relative to wherever earlier drags
// have left it.
void DragHandle(Journey& game, const std::string& part, Vec2 by) {
  const Vec2 from = game.Node(part + "Handle").at;
  game.Drag(from, from + by, 0.5f);
  game.Wait(0.1f);
}

// These paths go on from the pelvis, which Bone puts in front, so an empty path means the pelvis
// itself.
const std::string kLeftElbow = "/Spine/Chest/ShoulderL/UpperArmL/ForearmL";
const std::string kRightElbow = "/Spine/Chest/ShoulderR/UpperArmR/ForearmR";
const std::string kLeftHand = kLeftElbow + "/HandL";
const std::string kRightHand = kRightElbow + "/HandR";

TEST(Posing, SevenHandlesPoseTheFigureAndTwoPosesPlay) {
  Journey game({.set = {"GM=true"}});
  game.Wait(4);
  OpenPosing(game);
  EXPECT_FALSE(game.Active("BodyHandle"));
  game.Key("F12");
  game.Wait(0.1f);
  game.Tap("PosingGUI/Panel/Store1Btn");
  game.Shot("standing");
  const Vec2 standing = Bone(game, "");
  const Vec2 hanging = Bone(game, kLeftHand);

  const std::tuple<std::string, std::string, Vec2> drags[] = {
      {"LeftHand", kLeftHand, {50, 240}},
      {"RightHand", kRightHand, {-30, -80}},
      {"Body", "", {0, -60}},
      {"LeftFoot", "/ThighL/CalfL/FootL", {90, 110}},
      {"RightFoot", "/ThighR/CalfR/FootR", {-50, 0}}};
  // The goal is computed while the handle is still at its start. Each result is checked before the
  // next drag, which may move the same limb again.
  for (const auto& [part, bone, by] : drags) {
    const Vec2 goal = game.Node(part + "Handle").at + by;
    DragHandle(game, part, by);
    EXPECT_THAT(game.Node(part + "Handle").at, IsNear(goal)) << part;
    EXPECT_THAT(Bone(game, bone), IsNear(goal)) << part;
  }
  game.Shot("dragged");
  for (const auto& [part, bone] :
       {std::pair{"LeftElbow", kLeftElbow}, {"RightElbow", kRightElbow}}) {
    const Vec2 before = Bone(game, bone);
    DragHandle(game, part, {-80, 0});
    // An elbow is tied to both shoulder and hand, so no exact goal is set: it only has to end 14
    // pixels or more from where it was.
    EXPECT_THAT(Bone(game, bone), testing::Not(IsNear(before))) << part;
  }
  game.Tap("PosingGUI/Panel/Store2Btn");
  game.Shot("elbows");
  // One entry for each handle: the five dragged first and the two elbows.
  EXPECT_EQ(game.Temp("TempPose2").size(), 7u);
  const Vec2 raised = Bone(game, kLeftHand);

  game.Tap("PosingGUI/Panel/PlayBtn");
  // Playback begins at the first stored pose, so the body is back at once.
  EXPECT_THAT(Bone(game, ""), IsNear(standing));
  game.Wait(0.48f);
  // The hand is due midway between the poses: from (300, 500) to (350, 740) that is (325, 620).
  EXPECT_THAT(Bone(game, kLeftHand), IsNear((hanging + raised) / 2.f));
  game.Shot("halfway");
  game.Wait(1);
  EXPECT_THAT(Bone(game, kLeftHand), IsNear(raised));

  game.Key("F11");
  game.Wait(0.1f);
  EXPECT_THAT(Bone(game, kLeftHand), IsNear(hanging));
  DragHandle(game, "Body", {0, -100});
  game.Tap("PosingGUI/Panel/RestoreBtn");
  EXPECT_THAT(Bone(game, ""), IsNear(standing));
}

TEST(Posing, OnATallScreenHandlesLieOnTheFigureAndClosingKeepsHerPose) {
  Journey game({.size = {1080, 2340}, .set = {"GM=true"}});
  LevelPlay(game).Begin();
  game.Wait(2);
  OpenPosing(game);
  game.Tap("PosingGUI/Panel/ControlBtn");
  const Vec2 goal = game.Node("BodyHandle").at + Vec2(0, -130);
  DragHandle(game, "Body", {0, -130});
  // The bound is wider here than the 14 pixels of IsNear.
  EXPECT_LT(glm::distance(game.Node("BodyHandle").at, goal), 20) << "it follows the finger";
  DragHandle(game, "LeftHand", {70, 440});
  DragHandle(game, "RightHand", {-200, 0});
  EXPECT_THAT(game.Node("LeftHandHandle").at, IsNear(Bone(game, kLeftHand)));
  const Vec2 crouching = Bone(game, "");

  game.Tap("PosingGUI/Panel/HelpBtn");
  game.Until("BodyIkGUI");
  game.Shot("help");
  game.Tap("BodyIkGUI/Card/CloseBtn");
  game.Tap("PosingGUI/Panel/CloseBtn");
  EXPECT_FALSE(game.Active("BodyHandle"));
  EXPECT_THAT(Bone(game, ""), IsNear(crouching));
  game.Drag({100, 1500}, {280, 1500});
  game.Shot("turned");
}

// Started without the GM setting that the other tests pass, so the same key must bring up nothing.
TEST(Posing, IsOutOfAPlayersReach) {
  Journey game;
  game.Wait(4);
  game.Key("F12");
  game.Wait(0.1f);
  EXPECT_FALSE(game.Active("BodyHandle"));
  EXPECT_FALSE(game.Active("Canvas/Image"));
}

}  // namespace
