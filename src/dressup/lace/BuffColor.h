#pragma once

#include "core/entity/Entity.h"
#include "engine/base/Color.h"
#include "engine/render/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

/// The slider that tints the current slot's lace with a colour of the gradient in "Slider/Image".
/// It hides itself unless the setting BuffColor is on.
class BuffColor : public engine::Component {
 public:
  /// `v` runs from 0 at the gradient's left to 1.
  void WChange(float v);
  void SetBuffData(engine::Color color, float value);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BuffColorXChange(Entity* entity, const PropValue& value);

  engine::TexturePtr ReadTexture;
  engine::Handle<engine::Slider> Slider;
};
