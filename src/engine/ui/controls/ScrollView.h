#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/events/Handlers.h"

namespace engine {

class RectTransform;
class Slider;

/// Moves its content with a finger inside the content's parent, the viewport. Content smaller than
/// the viewport rests where its pivot says. It does not clip: give the viewport a `RectMask`.
class ScrollView : public Component, public DragHandler {
 public:
  bool horizontal = false;
  bool vertical = false;
  /// It can be pulled past its ends and springs back; otherwise it stops there.
  bool elastic = true;
  bool inertia = true;
  /// Of the content, in its parent's units a second.
  Vec2 velocity{0};
  /// Optional; it runs from 0 to 1 along the axis that it lies on.
  Handle<Slider> scrollbar;
  /// Late in a frame in which the content moved or was resized, by whatever means, with the
  /// normalised position.
  Event<Vec2> onValueChanged;

  /// The template's choice, or else the child "Viewport/Content" or "Content"; or null.
  RectTransform* Content() const;
  void SetContent(RectTransform* content);

  /// From (0, 0), when the content's bottom left corner shows, to (1, 1) for its top right; beyond
  /// that while it is pulled past an end. 0 on an axis where everything shows.
  Vec2 NormalizedPosition() const;
  /// Stops the movement along that axis; 0 is horizontal and 1 vertical.
  void SetNormalizedPosition(int axis, float position);
  void StopMovement() { velocity = {0, 0}; }

  void Describe(Fields& fields) override;
  void OnTouched(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool Suits(Vec2 direction) const override;

 protected:
  void OnCreate() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  /// The anchored positions between which the content may rest.
  struct Range {
    Vec2 low{0}, high{0};
    Vec2 viewSize{0};

    Vec2 Overshoot(Vec2 position) const { return position - glm::clamp(position, low, high); }
  };
  struct Drag {
    int finger;
    /// In the viewport's space.
    Vec2 startPoint;
    Vec2 startPosition;
  };

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Range RangeOf(const RectTransform& content) const;
  void MoveFreely(RectTransform& content, float seconds);
  void FollowScrollbar(float value);

  Handle<RectTransform> content_;
  std::optional<Drag> drag_;
  Vec2 lastPosition_{0};
  Vec2 lastSize_{0};
};

}  // namespace engine
