#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace engine {

class Node;

/// Where a rectangle lies in its parent's. Anchors and pivot are fractions from the bottom left.
struct RectLayout {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  /// Of the pivot, from the point between the anchors that the pivot's fractions name.
  Vec2 anchoredPosition{0};
  /// Added to the distance between the anchors to give the size.
  Vec2 sizeDelta{0};

  bool operator==(const RectLayout&) const = default;
};

/// The rectangle of a UI node. The node's origin is the pivot, so its local x and y and the
/// anchored position are two views of one thing: setting either changes the other. A parent without
/// a rectangle counts as an empty one at its origin. Every change takes effect at once.
class RectTransform : public Tracked {
 public:
  explicit RectTransform(Node& node) : node_(node) {}

  Node* GetNode() const { return &node_; }

  const RectLayout& Layout() const { return layout_; }
  void SetLayout(const RectLayout& layout);

  Vec2 AnchorMin() const { return layout_.anchorMin; }
  Vec2 AnchorMax() const { return layout_.anchorMax; }
  Vec2 Pivot() const { return layout_.pivot; }
  Vec2 AnchoredPosition() const { return layout_.anchoredPosition; }
  Vec2 SizeDelta() const { return layout_.sizeDelta; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 sizeDelta);

  Vec2 Size() const { return local_.size; }
  /// Sets the size delta that gives this size with the present anchors.
  void SetSize(Vec2 size);
  /// In the node's own space.
  const Rect& LocalRect() const { return local_; }
  /// The bounds of the four corners in the world's x and y.
  Rect WorldRect() const;

 private:
  friend class Node;

  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  /// Derives size and local position from the layout, for the children too.
  void Refresh();

  Node& node_;
  RectLayout layout_;
  Rect local_;
};

}  // namespace engine
