#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Edges.h"
#include "engine/ui/UiPaint.h"

namespace engine {

class DrawList;

/// What a canvas draws in a node's rectangle, and what a finger can hit there.
class Graphic : public Component {
 public:
  Color color;
  /// A touchable graphic stops fingers even when it is fully transparent.
  bool touchable = true;
  /// How far it can be hit beyond its rectangle.
  Edges touchOutset{0};

  /// `paint` already holds this graphic's colour.
  virtual void Draw(DrawList& list, const UiPaint& paint, const Mat4& toWorld) = 0;
  void Describe(Fields& fields) override;

 protected:
  Rect LocalRect() const;
};

/// A rectangle that shows nothing and stops fingers.
class TouchArea : public Graphic {
 public:
  /// Raycasts find it, but fingers go on to what lies behind.
  bool passThrough = false;

  void Draw(DrawList&, const UiPaint&, const Mat4&) override {}
  void Describe(Fields& fields) override;
};

}  // namespace engine
