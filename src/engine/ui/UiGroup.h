#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiPaint.h"

namespace engine {

/// Fades the graphics of a whole subtree, or lets touches pass through it.
class UiGroup : public Component, public SubtreeEffect {
 public:
  float alpha = 1;
  bool touchable = true;

  void Describe(Fields& fields) override;
  void Affect(UiPaint& paint) const override { paint.tint.a *= alpha; }
};

}  // namespace engine
