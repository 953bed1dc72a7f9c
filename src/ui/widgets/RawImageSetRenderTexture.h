#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/Component.h"

/// When it is created, shows in its node's raw image what a camera below "RenderCamera" draws.
class RawImageSetRenderTexture : public engine::Component {
 public:
  /// Named like the camera's node.
  enum class RenderTexType { Player, Pack };
  BOOST_DESCRIBE_NESTED_ENUM(RenderTexType, Player, Pack)

  RenderTexType type = RenderTexType::Player;

  void Describe(engine::Fields& fields) override;

 protected:
  void OnCreate() override;
};
