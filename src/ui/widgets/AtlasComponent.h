#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// Carries the atlas of an atlas archive's template.
class AtlasComponent : public engine::Component {
 public:
  /// In a template, a list of image names.
  std::shared_ptr<engine::SpriteAtlas> spriteAtlas;

  void Describe(engine::Fields& fields) override;
};
