#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Shows only its first material's picture, unlit and with its transparency, whatever the shader.
/// So one material can serve a lit model and a flat view of that model's cloth.
class SwatchRenderer : public Renderer {
 public:
  void Draw(DrawList& list) override;
  DrawStage Stage() const override { return DrawStage::Transparent; }
};

}  // namespace engine
