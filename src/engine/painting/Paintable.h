#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/scene/Component.h"

namespace engine {

/// When a paintable activates itself.
enum class PaintActivation { Manually, OnCreate };
BOOST_DESCRIBE_ENUM(PaintActivation, Manually, OnCreate)

/// Lets the mesh of its node's renderer take paint, into the node's paintable textures, while it
/// is activated and running.
class Paintable : public Component {
 public:
  /// Runs the node's material cloners; later calls do nothing.
  void Activate();
  bool IsActivated() const { return activated_; }

  void Describe(Fields& fields) override;

  PaintActivation activation = PaintActivation::Manually;

  /// The scene's running paintables, in the order of its nodes, depth first.
  static std::vector<Paintable*> Running();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool activated_ = false;
};

/// Gives its node's renderer a material of its own, so that paint shows on no other.
class MaterialCloner : public Component {
 public:
  /// The node's paintable calls this once. Calling it again parts from whoever has come to share
  /// the material since.
  void Clone();

  void Describe(Fields& fields) override;

  int slot = 0;
};

}  // namespace engine
