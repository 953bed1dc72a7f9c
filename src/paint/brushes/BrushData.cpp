/*
 * Turns rows of the two paint tables into records, resolving image names to textures and sub-step
 * numbers to enum values while constructing.
 */
#include "paint/brushes/BrushData.h"

#include "core/config/Table.h"
#include "core/facade/SmallManager.h"
#include "engine/base/Enum.h"
#include "engine/render/Sprite.h"

namespace {

engine::TexturePtr TextureOf(const engine::Json& row, std::string_view column) {
  const engine::SpritePtr sprite = SmallManager::LoadSprite(RowText(row, column));
  return sprite ? sprite->texture : nullptr;
}

// The number is cast unchecked, so the table must hold valid sub-step values.
StepSubType SubStepOf(const engine::Json& row, IntegerColumn column) {
  return static_cast<StepSubType>(RowInt(row, column));
}

// Families and sub-steps are matched by enumerator name, not by number; renaming one in a single
// enum makes its brushes fall back to None.
ItemGroupType FamilyOf(StepSubType type) {
  return engine::EnumFromName<ItemGroupType>(engine::EnumName(type)).value_or(ItemGroupType::None);
}

}  // namespace

BrushData::BrushData(const engine::Json& row)
    : ItemBaseData(row, FamilyOf(SubStepOf(row, {"BrushConfig", "StepSubType"})),
                   SubStepOf(row, {"BrushConfig", "StepSubType"})),
      AlbedoTex(TextureOf(row, "AlbedoTex")),
      ShapeTex(TextureOf(row, "ShapeTex")) {}

// The table holds the radius in tenths: 25 becomes 2.5.
BrushGroupData::BrushGroupData(const engine::Json& row)
    : ID(RowText(row, "ID")),
      Radius(RowInt(row, {"PaintConfig", "Radius"}) / 10.f),
      Spacing(RowFloat(row, "Spacing")),
      DefaultID(RowText(row, "DefaultID")),
      StepSubType(SubStepOf(row, {"PaintConfig", "StepSubType"})) {}
