#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// A camera draws stage after stage.
enum class DrawStage { Backdrop, Opaque, Transparent };

/// A component that cameras draw while it runs, when they see its node's layer. Within a stage they
/// go by `sortingOrder`, then, for transparent ones, from far to near, then by the tree's order.
class Drawable : public Component {
 public:
  /// Must not change the scene.
  virtual void Draw(DrawList& list) = 0;
  virtual DrawStage Stage() const { return DrawStage::Transparent; }
  /// True when `Draw` draws everything below this node too, so that cameras do not look there.
  virtual bool DrawsChildren() const { return false; }

  int sortingOrder = 0;
};

}  // namespace engine
