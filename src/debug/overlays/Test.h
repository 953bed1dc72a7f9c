#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SkinnedMeshRenderer;
}

/// Tries out a skinned mesh once, as it starts: logs its second blend shape, binds it to another
/// skeleton by the names of its bones, and bakes the pose into the mesh collider beside it.
class Test : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Handle<engine::SkinnedMeshRenderer> Renderer;
  engine::Handle<engine::Node> NewRootBone;

 protected:
  void OnStart() override;
};
