#pragma once

#include "engine/render/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {
class Image;
}

/// The tutorial's spotlight: dims the screen but for a circle that shrinks onto one control, which
/// alone can be touched. Its node also has an EventPermeate; its first child is what shows, and the
/// first image below it fills the canvas with a Spotlight material. The widget "Spotlight" is one.
class GuideMask : public engine::Component {
 public:
  /// Null is ignored.
  void SetTarget(engine::Image* image);
  /// Nothing without a target or while the circle is shrinking. The mask goes by itself shortly
  /// after the target is touched.
  void ToTarget();

  void Describe(engine::Fields& fields) override;

  engine::Handle<engine::Image> target;
  /// For each event that reaches the target through the mask.
  engine::Event<> clickAction;

 private:
  void OnCreate() override;
  void Update() override;

  void Aim();
  void OnTargetTouched();

  engine::Handle<engine::Node> ActiveNode;
  engine::MaterialPtr material;
  /// The circle's final and present radius, in canvas units, and the speed of the latter.
  float radius = -1;
  float tempSliderV = 0;
  float yVelocity = 0;
  bool change = false;
};
