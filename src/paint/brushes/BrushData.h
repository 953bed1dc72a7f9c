#pragma once

#include "flow/items/ItemBaseData.h"

/// One row of "Config\BrushConfig".
struct BrushData : ItemBaseData {
  explicit BrushData(const engine::Json& row);

  /// The brush's picture and its outline; null when the image does not exist.
  engine::TexturePtr AlbedoTex;
  engine::TexturePtr ShapeTex;
};

/// One row of "Config\PaintConfig": how one brush group paints in one sub-step.
struct BrushGroupData {
  explicit BrushGroupData(const engine::Json& row);

  std::string ID;
  /// In world units.
  float Radius;
  /// Between the dabs of a stroke, in pixels of the design size.
  float Spacing;
  /// A brush's ID, or "Null".
  std::string DefaultID;
  ::StepSubType StepSubType;
};
