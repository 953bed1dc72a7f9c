/*
 * Exercises the scene core: component lifetime, templates, cloning, transforms, layout rectangles,
 * timed calls and events. Probe is the test component; it writes its life events to the shared
 * trace and exposes fields and a method that templates can fill or bind. Most tests instantiate
 * the two-node template `pair`, act on it and advance the scene with Run(). The fixture registers
 * Probe and clears the trace before each test.
 */
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> trace;

class Probe : public Component {
 public:
  // Templates refer to fields by these names, and "Probe.Set" in a binding leads to the method
  // registered here. A name not listed is reported as a fault.
  void Describe(Fields& fields) override {
    fields.Add("Value", value).Add("Target", target).Add("Poked", poked);
    fields.Method("Set", this, &Probe::Set);
  }
  void Set(int next) { value = next; }
  // Each pass waits before it counts, so value first rises after 0.1 seconds.
  Routine Count() {
    for (;; ++value) co_await Wait::Seconds(0.1f);
  }

  int value = 0;
  Handle<Node> target;
  Event<int> poked;
  Callback<> onUpdate;

 private:
  void Note(const std::string& what) { trace.push_back(GetNode()->Name() + " " + what); }
  void OnCreate() override { Note("created " + std::to_string(value)); }
  void OnEnable() override { Note("enabled"); }
  void OnStart() override { Note("started"); }
  void Update() override { onUpdate(); }
  void OnDisable() override { Note("disabled"); }
  void OnDestroy() override { Note("destroyed"); }
};

class SceneTest : public testing::Test {
 protected:
  // Members are built before this body runs, so `pair` is parsed before the registration. Probe
  // has to be known by the time the template is instantiated or searched for faults.
  SceneTest() {
    RegisterComponents<Probe>();
    trace.clear();
  }
  void Run(int frames) {
    while (frames-- > 0) scene.Step(1 / 60.f);
  }

  Scene scene;
  const Template pair{Json::parse(R"({"name": "A",
    "components": {"Probe": {"Value": 1, "Target": "B", "Poked": {"on": "B", "call": "Probe.Set"}}},
    "children": [{"name": "B", "components": {"Probe": {"Value": 2}}}]})")};
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "axis " << i;
}

TEST_F(SceneTest, ComponentsLiveInOrderWithTheirTemplateValues) {
  Node* holder = Node::Create("Holder");
  // Under an inactive parent no component is created, which lets the whole life cycle be seen from
  // one SetActive() call.
  holder->SetActive(false);
  const Handle<Node> node = pair.Instantiate(holder);
  node->SetName("A");
  EXPECT_THAT(trace, ElementsAre());

  holder->SetActive(true);
  Run(2);
  node->Destroy();
  // Destroy() waits for the next frame, so the handle stays valid until then. In the trace both
  // nodes finish one phase before the next begins, parent ahead of child.
  EXPECT_TRUE(node);
  Run(1);
  EXPECT_FALSE(node);
  EXPECT_THAT(trace,
              ElementsAre("A created 1", "B created 2", "A enabled", "B enabled", "A started",
                          "B started", "A disabled", "B disabled", "A destroyed", "B destroyed"));
}

TEST_F(SceneTest, AComponentMayDestroyItsOwnTreeWhileItRuns) {
  Node* node = pair.Instantiate();
  Probe* probe = node->Get<Probe>();
  int childUpdates = 0;
  // The tree goes away in the middle of its own update. Neither the child's update nor the pending
  // call may run afterwards, though both were due in that same frame.
  probe->onUpdate = [&] { node->DestroyNow(); };
  probe->CallAfter(0, [] { ADD_FAILURE(); });
  node->At<Probe>("B")->onUpdate = [&] { ++childUpdates; };
  Run(2);
  EXPECT_EQ(childUpdates, 0);
  EXPECT_TRUE(scene.TopLevel().empty());
}

TEST_F(SceneTest, ReferencesAndBindingsInACopyPointIntoTheCopy) {
  Node* original = pair.Instantiate();
  Node* outside = Node::Create("Outside");
  original->At<Probe>("B")->target = outside;
  Node* copy = original->Clone();

  // Instantiate() adds the first suffix and Clone() the second. References to nodes inside the
  // copied tree are redirected to the copy, while the one to Outside is kept.
  EXPECT_EQ(copy->Name(), "A(Clone)(Clone)");
  EXPECT_EQ(copy->Get<Probe>()->target, copy->At("B"));
  EXPECT_EQ(copy->At<Probe>("B")->target, outside);
  copy->Get<Probe>()->poked(7);
  EXPECT_EQ(copy->At<Probe>("B")->value, 7);
  EXPECT_EQ(original->At<Probe>("B")->value, 2);
}

TEST_F(SceneTest, FaultyTemplatesAreReportedAndLeaveNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"components": {"Nope": {}}})", "Nope"},
      {R"({"components": {"Probe": {"Vaule": 1}}})", "unknown field Vaule"},
      {R"({"components": {"Probe": {"Value": 1.5}}})", "whole number"},
      {R"({"components": {"Probe": {"Target": "Gone"}}})", "Gone"},
      {R"({"components": {"Probe": {"Poked": {"call": "Probe.Get"}}}})", "Probe.Get"},
      {R"({"children": [{"name": 3, "scale": "big"}]})", "scale"},
      {R"({"layer": "Attic"})", "Attic"},
      {R"({"model": "none"})", "none"}};
  for (const auto& [json, mention] : cases) {
    // A template without a fault gives an empty string here, which fails the match, so every case
    // has to be refused with a message naming its culprit.
    EXPECT_THAT(Template(Json::parse(json)).FindFault().value_or(""), HasSubstr(mention));
  }
  EXPECT_TRUE(scene.TopLevel().empty());
  EXPECT_TRUE(trace.empty());
}

TEST_F(SceneTest, PathsFindInactiveChildrenAndTheSceneOnlyActiveOnes) {
  Node* node = pair.Instantiate();
  EXPECT_EQ(scene.Find("A(Clone)/B"), node->At("B"));
  node->At("B")->SetActive(false);
  EXPECT_NE(node->Find("B"), nullptr);
  EXPECT_EQ(scene.Find("B"), nullptr);
  // The node runs into a fatal error in a child process, so the test itself goes on. The brackets
  // are escaped because the message is matched as a pattern.
  EXPECT_DEATH(node->At("B/C"), "A\\(Clone\\)/B/C is missing");
}

TEST_F(SceneTest, EulerAnglesTurnAboutZThenXThenYAndReparentingKeepsTheWorld) {
  Node* parent = Node::Create("Parent");
  parent->SetLocalEuler({90, 90, 90});
  // The x axis goes to y by the turn about z, then to z by the turn about x, and back to x by the
  // turn about y. A different order would end elsewhere.
  ExpectNear(parent->ToWorld({1, 0, 0}), {1, 0, 0});
  parent->SetLocalEuler({20, 250, 310});
  ExpectNear(parent->LocalEuler(), {20, 250, 310});
  parent->SetLocalScale(Vec3(2));

  Node* child = Node::Create("Child");
  child->SetPosition({1, 2, 3});
  child->SetParent(parent);
  // The parent is turned and doubled in size, yet the child's unit step along x still leads from
  // (1, 2, 3) to (2, 2, 3).
  ExpectNear(child->ToWorld({1, 0, 0}), {2, 2, 3});
}

TEST_F(SceneTest, RectanglesFollowTheirParentsSize) {
  Node* parent = Node::Create("Parent");
  parent->AddRect()->SetSizeDelta({200, 100});
  Node* bar = Node::Create("Bar", parent);
  bar->AddRect()->SetLayout({{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 30}});
  parent->GetRect()->SetSizeDelta({400, 300});
  // The parent spans x from -200 to 200 and y from -150 to 150. The bar is 400 - 20 = 380 wide,
  // and its top lies 10 below the parent's at 140, so with a height of 30 it starts at y 110.
  EXPECT_EQ(bar->GetRect()->WorldRect(), (Rect{{-190, 110}, {380, 30}}));
  bar->SetLocalPosition(Vec3(0));
  // The bar's pivot is its top centre, now at the parent's centre, which is 150 below the anchor
  // on the top edge.
  EXPECT_EQ(bar->GetRect()->AnchoredPosition(), Vec2(0, -150));
}

TEST_F(SceneTest, DelayedCallsOutliveDeactivationAndRoutinesDoNot) {
  Probe* probe = Node::Create("A")->Add<Probe>();
  int calls = 0;
  probe->CallAfter(0.5f, [&] { ++calls; });
  probe->StartRoutine(probe->Count());
  // After 15 frames, or 0.25 seconds, the routine has counted to 2 and stops with the node. The
  // call is due at frame 30, so 14 more frames aren't enough and one further is.
  Run(15);
  probe->GetNode()->SetActive(false);
  Run(14);
  EXPECT_EQ(calls, 0);
  Run(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(probe->value, 2);
}

TEST_F(SceneTest, ListenersCompareByTargetAndMethodAndGoWithTheirTarget) {
  Probe* first = Node::Create("A")->Add<Probe>();
  Probe* second = Node::Create("B")->Add<Probe>();
  Event<int> event;
  // Removes a listener while the event is being sent. It must not be called any more in this
  // round, and the one after it must not be skipped.
  event.Add([&] { event.Remove({first, &Probe::Set}); });
  event.Add({first, &Probe::Set});
  event.Add({second, &Probe::Set});
  event(5);
  EXPECT_EQ(first->value, 0);
  EXPECT_EQ(second->value, 5);

  const Callback<int> callback(second, &Probe::Set);
  second->DestroyNow();
  // A callback bound to a component becomes empty when that component is destroyed, so it can't
  // reach a dead object.
  EXPECT_FALSE(callback);
}

}  // namespace
}  // namespace engine
