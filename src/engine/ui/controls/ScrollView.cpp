/*
 * Moves content by setting its anchored position, either from a finger or by its own momentum. The
 * drag handlers place the content while `drag_` is set; LateUpdate then only measures the
 * velocity, and once the drag is over it coasts or springs back from that velocity. LateUpdate
 * also compares position and size with those it last saw, and so reports changes made by other
 * code too. Positions are judged against a Range worked out afresh from the current layout.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/controls/ScrollMotion.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

/// The share of a flick's speed that is left after one second.
constexpr float kRetention = 0.06f;
/// The time over which the finger's speed is averaged, in seconds.
constexpr float kSpeedWindow = 0.05f;
constexpr float kLeastTravel = 0.01f;

const Node& ViewportOf(const RectTransform& content) { return *content.GetNode()->Parent(); }

}  // namespace

RectTransform* ScrollView::Content() const {
  if (content_) return content_;
  auto* nested = GetNode()->Find<RectTransform>("Viewport/Content");
  return nested ? nested : GetNode()->Find<RectTransform>("Content");
}

void ScrollView::SetContent(RectTransform* content) { content_ = content; }

// At `high` the content's bottom left corner lies on the viewport's, at `low` its top right corner
// does. `anchor` is the local position that belongs to an anchored position of 0. For a view from
// 0 to 100 and content 300 tall with pivot 1 and anchor 100, high is 0 + 300 - 100 = 200 and low
// is 200 - 200 = 0.
ScrollView::Range ScrollView::RangeOf(const RectTransform& content) const {
  const Rect view = LocalRectOf(ViewportOf(content));
  const Node& node = *content.GetNode();
  // Taking at least the view's size makes low equal high for small content, which leaves it a
  // single resting place.
  const Vec2 size = glm::max(content.Size() * Vec2(node.LocalScale()), view.size);
  const Vec2 anchor = Vec2(node.LocalPosition()) - content.AnchoredPosition();
  const Vec2 high = view.min + size * content.Pivot() - anchor;
  return {high - (size - view.size), high, view.size};
}

Vec2 ScrollView::NormalizedPosition() const {
  const RectTransform* content = Content();
  Vec2 position(0);
  if (!content) return position;
  const Range range = RangeOf(*content);
  for (int axis : {0, 1}) {
    const float travel = (range.high - range.low)[axis];
    // Avoids dividing by a travel of about zero; the axis then reports 0.
    if (travel < kLeastTravel) continue;
    // Counts down from `high`, as content moves down to show its top: between 0 and 200, an
    // anchored position of 50 gives 150 / 200 = 0.75.
    position[axis] = (range.high - content->AnchoredPosition())[axis] / travel;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
  RectTransform* content = Content();
  if (!content) return;
  // Callers often have just filled the content.
  if (content->GetNode()->Get<Layout>()) RebuildLayout(content->GetNode());
  const Range range = RangeOf(*content);
  Vec2 place = content->AnchoredPosition();
  // The inverse of NormalizedPosition. The position is not clamped, so a value outside 0 to 1
  // places the content past its end.
  place[axis] = glm::mix(range.high[axis], range.low[axis], position);
  content->SetAnchoredPosition(place);
  velocity[axis] = 0;
}

bool ScrollView::Suits(Vec2 direction) const {
  // The larger component decides the axis, and a tie counts as horizontal. A direction of (3, -8)
  // suits only a view that scrolls vertically.
  return Scrolls(std::abs(direction.y) > std::abs(direction.x));
}

void ScrollView::OnTouched(const PointerEvent&) {
  // A touch halts coasting content. During a drag the velocity is being measured, so a second
  // finger must leave it alone.
  if (!drag_) StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  const RectTransform* content = Content();
  if (!content || drag_ || !IsRunning()) return;
  // Starting from where the finger was a frame ago loses none of a short, fast flick.
  const auto point = ScreenToLocal(ViewportOf(*content), event.position - event.delta);
  if (!point) return;
  const Range range = RangeOf(*content);
  Vec2 start = content->AnchoredPosition();
  const Vec2 shown = range.Overshoot(start);
  for (int axis : {0, 1}) {
    // Content may be caught while it is past an end. The overshoot seen is turned back into the
    // pull behind it, because OnDrag applies RubberBand to the whole pull and the content would
    // otherwise jump. With a view of 100, a shown 35.5 becomes a pull of about 100.
    start[axis] += UndoRubberBand(shown[axis], range.viewSize[axis]) - shown[axis];
  }
  drag_ = Drag{event.finger, *point, start};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  RectTransform* content = Content();
  if (!content || !drag_ || drag_->finger != event.finger) return;
  const auto point = ScreenToLocal(ViewportOf(*content), event.position);
  if (!point) return;
  const Range range = RangeOf(*content);
  // Measured from the start of the drag rather than added up frame by frame, so a finger that
  // returns brings the content back with it.
  const Vec2 pulled = drag_->startPosition + *point - drag_->startPoint;
  const Vec2 overshoot = range.Overshoot(pulled);
  Vec2 position = content->AnchoredPosition();
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    // Taking the overshoot off leaves the position clamped to the range; an elastic view then adds
    // a damped part of it.
    position[axis] = pulled[axis] - overshoot[axis];
    if (elastic) position[axis] += RubberBand(overshoot[axis], range.viewSize[axis]);
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (!drag_ || drag_->finger != event.finger) return;
  drag_.reset();
  // With inertia the velocity stays for MoveFreely to use.
  if (!inertia) StopMovement();
}

void ScrollView::MoveFreely(RectTransform& content, float seconds) {
  const Range range = RangeOf(content);
  Vec2 position = content.AnchoredPosition();
  const Vec2 overshoot = range.Overshoot(position);
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    // Content that coasts past an elastic end keeps its velocity, and the spring takes over from
    // it in the next frame.
    const Glide glide = elastic && overshoot[axis] != 0
                            ? SpringBack(overshoot[axis], velocity[axis], seconds)
                            : Coast(inertia ? velocity[axis] : 0, kRetention, seconds);
    position[axis] += glide.distance;
    velocity[axis] = glide.velocity;
    // Checks the position after the step: an inelastic view is put back on its end and stops
    // there.
    if (const float beyond = range.Overshoot(position)[axis]; !elastic && beyond != 0) {
      position[axis] -= beyond;
      velocity[axis] = 0;
    }
  }
  if (position != content.AnchoredPosition()) content.SetAnchoredPosition(position);
}

void ScrollView::OnCreate() {
  content_ = Content();
  if (scrollbar) scrollbar->onValueChanged.Add({this, &ScrollView::FollowScrollbar});
}

void ScrollView::FollowScrollbar(float value) { SetNormalizedPosition(scrollbar->vertical, value); }

void ScrollView::LateUpdate() {
  RectTransform* content = Content();
  const float seconds = Scene::Current().UnscaledDeltaTime();
  // The velocity is a division by `seconds`, so a frame without time is skipped.
  if (!content || seconds <= 0) return;
  if (drag_) {
    const Vec2 speed = (content->AnchoredPosition() - lastPosition_) / seconds;
    // A frame of 1/60 s has a weight of one third, and one of 0.05 s or longer replaces the old
    // velocity outright. This must run before `lastPosition_` is updated below.
    velocity = glm::mix(velocity, speed, std::min(1.f, seconds / kSpeedWindow));
  } else {
    MoveFreely(*content, seconds);
  }

  if (content->AnchoredPosition() == lastPosition_ && content->Size() == lastSize_) return;
  lastPosition_ = content->AnchoredPosition();
  lastSize_ = content->Size();
  const Vec2 position = NormalizedPosition();
  // Silent, because an announcement would come back through FollowScrollbar and set the velocity
  // to 0.
  if (scrollbar) scrollbar->SetValue(position[scrollbar->vertical], false);
  onValueChanged(position);
}

void ScrollView::OnDisable() {
  // Later drag events of that finger are then ignored until a new drag begins.
  drag_.reset();
  StopMovement();
}

void ScrollView::Describe(Fields& fields) {
  fields.Add("Content", content_).Add("Horizontal", horizontal).Add("Vertical", vertical);
  fields.Add("Elastic", elastic).Add("Inertia", inertia).Add("Scrollbar", scrollbar);
  fields.Add("OnValueChanged", onValueChanged);
}

}  // namespace engine
