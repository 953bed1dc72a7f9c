/*
 * Turns a layout into the node's local position and rectangle. Setters store their part of the
 * layout and end in Refresh, which reads the parent's rectangle, places the node and passes a
 * changed rectangle on to the children.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Node.h"

namespace engine {

void RectTransform::SetLayout(const RectLayout& layout) {
  layout_ = layout;
  Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  layout_.anchorMin = min;
  layout_.anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  layout_.pivot = pivot;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  layout_.anchoredPosition = position;
  Refresh();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  layout_.sizeDelta = sizeDelta;
  Refresh();
}

void RectTransform::SetSize(Vec2 size) {
  // Inverts the sum in Refresh: with a parent 200 wide and anchors at 0.25 and 0.75, a width of
  // 130 needs a delta of 30.
  SetSizeDelta(size - ParentRect().size * (layout_.anchorMax - layout_.anchorMin));
}

Rect RectTransform::WorldRect() const {
  Vec2 low(INFINITY), high(-INFINITY);
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 point = node_.ToWorld(Vec3(local_.min + local_.size * corner, 0));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low, high - low};
}

Rect RectTransform::ParentRect() const {
  const Node* parent = node_.Parent();
  return parent && parent->GetRect() ? parent->GetRect()->local_ : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.min + parent.size * glm::mix(layout_.anchorMin, layout_.anchorMax, layout_.pivot);
}

void RectTransform::Refresh() {
  // Place, unlike SetLocalPosition, leaves the anchored position alone, which is the source here.
  node_.Place(Vec3(AnchorPoint() + layout_.anchoredPosition, node_.LocalPosition().z));
  const Vec2 size = ParentRect().size * (layout_.anchorMax - layout_.anchorMin) + layout_.sizeDelta;
  const Rect local{-size * layout_.pivot, size};
  // The children's layout depends on this rectangle alone, so an equal one ends the descent.
  if (local == local_) return;
  local_ = local;
  for (const auto& child : node_.children_) {
    if (child->rect_) child->rect_->Refresh();
  }
}

}  // namespace engine
