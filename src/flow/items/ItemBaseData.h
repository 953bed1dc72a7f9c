#pragma once

#include <string>

#include "core/types/ItemGroupType.h"
#include "core/types/StepSubType.h"
#include "engine/base/Color.h"
#include "engine/base/Json.h"
#include "engine/render/Resources.h"

/// What garments, brushes and laces have in common.
struct ItemBaseData {
  ItemBaseData(const engine::Json& row, ::ItemGroupType itemType, ::StepSubType stepSubType);

  /// The opposite of ItemManager::IsUnlock, which may announce "UnlockItem". An item without a
  /// family is never locked.
  bool Lock() const;

  std::string ID;
  /// Empty when the item has no price.
  std::string PriceID;
  /// In the language that was current when the record was built.
  std::string UIName;
  /// Null when there is no such image.
  engine::SpritePtr UIImage;
  engine::Color Color;
  ::ItemGroupType ItemGroupType;
  /// The paint sub-step or lace slot.
  ::StepSubType StepSubType;
};
