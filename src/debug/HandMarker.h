#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Camera;
}

/// A picture that shows where a finger is, for recordings. Without a node it does nothing.
class HandMarker {
 public:
  explicit HandMarker(engine::Node* node = nullptr) : node_(node) {}

  void Show(bool show);
  void MoveTo(engine::Vec2 pixel);
  /// For the node's animator, if it has one.
  void SetTrigger(const std::string& name);

 private:
  engine::Handle<engine::Node> node_;
  engine::Handle<engine::Camera> uiCamera_;
};
