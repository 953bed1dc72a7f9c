/*
 * Plays a small set of clips on a doll with one arm and reads the arm's position and scale to see
 * what the Animator did. Time advances only through scene.Step(), so each expected value follows
 * from the key frames. Flags and triggers start the transitions, and a Chime counts the events
 * fired. The last test gives the Animator faulty data, which the template must report.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/EngineComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

struct Chime : Component {
  void Describe(Fields& fields) override { fields.Method("Ring", this, &Chime::Ring); }
  void Ring() { ++rings; }
  int rings = 0;
};

// Doubled braces come out as single ones in fmt, and the lone pair is replaced by the Animator's
// JSON.
Template DollWith(std::string_view animator) {
  return Template(Json::parse(fmt::format(
      R"({{"name": "Doll", "children": [{{"name": "Arm"}}],
           "components": {{"Chime": {{}}, "Animator": {}}}}})",
      animator)));
}

class AnimatorTest : public testing::Test {
 protected:
  // Both registrations precede DollWith(), whose template names these components.
  AnimatorTest() {
    RegisterEngineComponents();
    RegisterComponents<Chime>();
    // A copy, whose clips must drive its own nodes.
    doll = DollWith(R"({
      "Clips": {
        "Idle": {"Loop": true, "Tracks": {"Arm": {"Position": [[0, 0], [1, 10, "Linear"]]}},
                 "Events": [{"Time": 0.5, "Do": {"call": "Chime.Ring"}}]},
        "Walk": {"Loop": true, "Tracks": {"Arm": {"Position": [[0, 100]]}}},
        "Happy": {"Tracks": {"Arm": {"Scale": [[0, 3], [1, 5]]}}}},
      "Transitions": [
        {"From": "Idle", "To": "Walk", "If": "Move", "Fade": 1},
        {"From": "Walk", "To": "Idle", "Unless": "Move"},
        {"To": "Happy", "Trigger": "Happy"},
        {"From": "Happy", "To": "Idle"}]})")
               .Instantiate()
               ->Clone();
    animator = doll->Get<Animator>();
  }
  float ArmX() const { return doll->At("Arm")->LocalPosition().x; }
  float ArmScale() const { return doll->At("Arm")->LocalScale().x; }

  Scene scene;
  Node* doll;
  Animator* animator;
};

TEST_F(AnimatorTest, LoopsAndFiresEachEventOnceALoop) {
  // 13 steps make 3.25 seconds of a one-second loop. The arm is a quarter of the way to 10, and
  // the event at 0.5 has fired in each of three loops.
  for (int i = 0; i < 13; ++i) scene.Step(0.25f);
  EXPECT_FLOAT_EQ(ArmX(), 2.5f);
  EXPECT_EQ(doll->Get<Chime>()->rings, 3);
}

TEST_F(AnimatorTest, AFlagCrossFadesThereAndBack) {
  scene.Step(0.2f);
  animator->SetBool("Move", true);
  scene.Step(0.5f);
  // The fade starts from the pose at 0.2 seconds, where x is 2, and holds it there. Halfway to 100
  // that gives 51; if Idle kept running it would be 53.5.
  EXPECT_NEAR(ArmX(), 51, 0.01);
  scene.Step(0.5f);
  EXPECT_FLOAT_EQ(ArmX(), 100);
  animator->SetBool("Move", false);
  scene.Step(0.1f);
  // The way back has no fade, so Idle applies at once and starts from its beginning: 0.1 seconds
  // give x = 1.
  EXPECT_FLOAT_EQ(ArmX(), 1);
}

TEST_F(AnimatorTest, ATriggerPlaysOnceAndLeavesNothingBehind) {
  animator->SetTrigger("Happy");
  scene.Step(0.5f);
  EXPECT_FLOAT_EQ(ArmScale(), 4);
  for (int i = 0; i < 2; ++i) scene.Step(0.5f);
  EXPECT_EQ(animator->CurrentClip(), "Idle");
  // Idle has no scale track, so the arm has to return to its own scale of 1 and not stay at
  // Happy's last key of 5.
  EXPECT_FLOAT_EQ(ArmScale(), 1);
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingRestarts) {
  scene.Step(0.3f);
  animator->SetEnabled(false);
  scene.Step(0.3f);
  animator->SetEnabled(true);
  scene.Step(0.1f);
  // Time spent disabled doesn't count: 0.3 + 0.1 seconds give x = 4. Reactivating the node starts
  // Idle over, so x is 1 after another 0.1.
  EXPECT_FLOAT_EQ(ArmX(), 4);
  doll->SetActive(false);
  doll->SetActive(true);
  scene.Step(0.1f);
  EXPECT_FLOAT_EQ(ArmX(), 1);
}

TEST_F(AnimatorTest, MistakesInDataAreRefused) {
  // In turn: a track for a node that isn't there, an unknown property, key times running
  // backwards, a transition to a missing clip, and a clip file that can't be found.
  for (const char* faulty : {
           R"({"Clips": {"A": {"Tracks": {"Leg": {"Scale": [[0, 1]]}}}}})",
           R"({"Clips": {"A": {"Tracks": {"Arm": {"Alpha": [[0, 1]]}}}}})",
           R"({"Clips": {"A": {"Tracks": {"Arm": {"Scale": [[1, 1], [0, 2]]}}}}})",
           R"({"Clips": {"A": {}}, "Transitions": [{"To": "B"}]})",
           R"({"Clips": "characters/Nobody"})",
       }) {
    EXPECT_TRUE(DollWith(faulty).FindFault()) << faulty;
  }
}

}  // namespace
}  // namespace engine
