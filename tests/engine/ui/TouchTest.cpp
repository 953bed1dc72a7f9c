/*
 * Drives buttons, triggers, sliders and scroll views with simulated fingers and checks which of
 * them answers. Presses and lifts are handed to the shared Input and take effect when frames are
 * stepped; hit testing then decides which node a finger belongs to. Tests read the outcome from a
 * click count, from collected events or from where scrolled content ends up.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/UiRaycast.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TouchTest : public UiFixture {
 protected:
  // Buttons made here add to the same counter, so a test learns how many clicks there were but not
  // whose. The later of two overlapping buttons lies on top.
  Button* CountingButton(Node* parent, Vec2 at = {}) {
    Button* button = Touchable<Button>(parent, {100, 100}, at);
    button->onClick.Add([this] { ++clicks; });
    return button;
  }

  /// A view of 400 by 400 whose content starts centred.
  static ScrollView* Scroller(Node* parent, Vec2 contentSize) {
    ScrollView* view = Touchable<ScrollView>(parent, {400, 400});
    view->SetContent(Box(view->GetNode(), contentSize)->GetRect());
    // An axis scrolls only if the content is larger than the view along it, so content of 400 by
    // 2000 runs vertically alone.
    view->horizontal = contentSize.x > 400;
    view->vertical = contentSize.y > 400;
    return view;
  }

  // A box placed at offset zero has its centre here.
  const Vec2 middle{360, 640};
  int clicks = 0;
};

TEST_F(TouchTest, ARaycastHonoursOrderMasksGroupsAndFlattening) {
  Node* back = CountingButton(canvas)->GetNode();
  Node* holder = Box(canvas, {40, 40});
  Node* front = CountingButton(holder)->GetNode();
  // 45 to the right is inside both buttons, which reach 50 from the middle, but outside the
  // holder, which reaches 20. The mask on the holder therefore cuts off the front button and
  // leaves the back one.
  const Vec2 point = middle + Vec2(45, 0);
  EXPECT_THAT(RaycastUi(point), ElementsAre(front, back));

  auto* mask = holder->Add<RectMask>();
  EXPECT_THAT(RaycastUi(point), ElementsAre(back));
  mask->SetEnabled(false);
  // A scale of zero on one axis leaves the front button no area to hit.
  holder->SetLocalScale({1, 0, 1});
  EXPECT_THAT(RaycastUi(point), ElementsAre(back));
  holder->SetLocalScale({1, 1, 1});
  front->SetLocalEuler({0, 0, 45});
  // Turned by 45 degrees, the button's corner reaches 50 times the root of 2, about 70.7, so 65
  // hits it while the back button still ends at 50.
  EXPECT_THAT(RaycastUi(middle + Vec2(65, 0)), ElementsAre(front));
  holder->Add<UiGroup>()->touchable = false;
  EXPECT_THAT(RaycastUi(point), ElementsAre(back));
}

TEST_F(TouchTest, AClickNeedsAnInteractableButtonAndAFingerThatStays) {
  CountingButton(canvas);
  Button* button = CountingButton(canvas);
  // A finger that moves 30 is still over the button when it lifts; one that moves 80 has left it
  // and does not click.
  Drag(middle, {30, 0});
  EXPECT_EQ(clicks, 1);
  Drag(middle, {80, 0});
  Input::Get().PressFinger(0, middle);
  Step();
  // Cancelling ends the touch without a lift, so it must not count as a click.
  Input::Get().CancelAll();
  Step();
  // The count also shows that a tap on the disabled button does not fall through to the working
  // one beneath it.
  button->interactable = false;
  Tap(middle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, TheFingersOfAGesturePressNothing) {
  CountingButton(canvas);
  Input& input = Input::Get();
  // Such a finger counts as a touch but does not act as the pointer.
  input.PressGestureFinger(1, middle);
  Step();
  EXPECT_EQ(input.TouchCount(), 1);
  EXPECT_FALSE(input.PointerDown());
  input.LiftFinger(1, middle);
  Step();
  EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, FingersPressTheirOwnButtonsEvenWhenOneIsDestroyedUnderThem) {
  Button* left = CountingButton(canvas, {-100, 0});
  Button* right = CountingButton(canvas, {100, 0});
  // The left click destroys the other button while the second finger's lift is still waiting in
  // the same batch of input.
  left->onClick.Add([=] { right->GetNode()->DestroyNow(); });
  // The points are taken first, because the right node no longer exists once the left button has
  // clicked.
  const std::array points = {On(left->GetNode()), On(right->GetNode())};
  for (int finger : {0, 1}) Input::Get().PressFinger(finger, points[finger]);
  for (int finger : {0, 1}) Input::Get().LiftFinger(finger, points[finger]);
  Step(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, OfFingersThatAreDownTogetherOnlyTheFirstToLiftClicks) {
  const std::array points = {On(CountingButton(canvas, {-100, 0})->GetNode()),
                             On(CountingButton(canvas, {100, 0})->GetNode())};
  // With 0 both lifts arrive in one step, with 1 a frame runs between them; the second lift must
  // not click in either case.
  for (const int framesBetweenLifts : {0, 1}) {
    for (int finger : {0, 1}) Input::Get().PressFinger(finger, points[finger]);
    Step();
    Input::Get().LiftFinger(0, points[0]);
    Step(framesBetweenLifts);
    Input::Get().LiftFinger(1, points[1]);
    Step();
    EXPECT_EQ(std::exchange(clicks, 0), 1);
  }
}

TEST_F(TouchTest, ATriggerHearsTheReleaseBeforeTheEndOfItsDrag) {
  auto* trigger = Touchable<EventTrigger>(canvas, {200, 200});
  std::string heard;
  // The letters are indexed by the event's value, so the string needs one for each value from 0 to
  // EndDrag, in the order of the enum.
  for (int kind = 0; kind <= int(UiEvent::EndDrag); ++kind) {
    trigger->On(UiEvent(kind)).Add([&, kind] { heard += "ducsBDE"[kind]; });
  }
  Tap(middle);
  Drag(middle, {30, 0});
  // The tap ends in a click, while the drag has none and its release comes before its end.
  EXPECT_EQ(heard,
            "duc"
            "dBDDDDuE");
}

TEST_F(TouchTest, ADragFromAButtonScrollsTheListThatRunsThatWay) {
  ScrollView* column = Scroller(canvas, {400, 2000});
  ScrollView* row = Scroller(column->Content()->GetNode(), {2000, 400});
  Node* button = CountingButton(row->Content()->GetNode())->GetNode();
  // The row lies inside the column. The first drag is mostly sideways and moves the row by 100,
  // the second mostly vertical and moves the column by 100; the smaller part of 20 is dropped in
  // both.
  Drag(On(button), {100, 20});
  Drag(On(button), {20, -100});
  EXPECT_LT(glm::distance(row->Content()->AnchoredPosition(), Vec2(100, 0)), 0.01f);
  EXPECT_LT(glm::distance(column->Content()->AnchoredPosition(), Vec2(0, -100)), 0.01f);
  EXPECT_EQ(clicks, 0);
  // A move this short starts no scroll and so still clicks.
  Drag(On(button), {4, 4});
  EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, AFlickCoastsUntilAFingerStopsIt) {
  ScrollView* view = Scroller(canvas, {9000, 400});
  Drag(middle, {-100, 0}, true);
  Step(10);
  Tap(middle);
  const float stopped = view->Content()->AnchoredPosition().x;
  // The finger moved 100, so anything beyond 200 was covered by coasting.
  EXPECT_LT(stopped, -200);
  Step(10);
  EXPECT_EQ(view->Content()->AnchoredPosition().x, stopped);
}

TEST_F(TouchTest, ContentGivesPastItsEndAndSpringsBack) {
  ScrollView* view = Scroller(canvas, {600, 400});
  Drag(middle, {300, 0});
  // Content of 600 in a view of 400 can move 100 either way from its centre. A pull of 300 takes
  // it past that end, but by less than the finger moved.
  EXPECT_GT(view->Content()->AnchoredPosition().x, 120);
  EXPECT_LT(view->Content()->AnchoredPosition().x, 220);
  Step(60);
  EXPECT_NEAR(view->NormalizedPosition().x, 0, 1e-5);

  view->elastic = false;
  // Without elasticity the content stops exactly at its other end, though the finger goes well
  // beyond it.
  Drag(middle, {-340, 0}, true);
  EXPECT_NEAR(view->NormalizedPosition().x, 1, 1e-5);
}

TEST_F(TouchTest, ASliderReportsChangesOnlyAndKeepsItsDragFromTheList) {
  ScrollView* list = Scroller(canvas, {2000, 400});
  Slider* slider = Touchable<Slider>(list->Content()->GetNode(), {200, 60});
  slider->maxValue = 4;
  slider->wholeNumbers = true;
  std::vector<float> values;
  slider->onValueChanged.Add([&](float value) { values.push_back(value); });
  Drag(middle, {200, 0});
  slider->SetValue(9);
  slider->SetValue(1, false);
  slider->SetValue(0);
  // The press in the middle gives 2 and the drag passes 3 to reach 4. Setting 9 is held to 4,
  // which is no change; setting 1 is silent by request; setting 0 is reported.
  EXPECT_THAT(values, ElementsAre(2, 3, 4, 0));
  EXPECT_EQ(list->Content()->AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace engine
