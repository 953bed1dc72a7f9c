#pragma once

#include "dressup/catalogue/ClothSplitData.h"
#include "flow/items/ItemBaseData.h"

/// One piece of a design.
struct ClothSubData {
  ClothSubData(::ClothSubType type, std::string pieceID);

  /// The sub type's name in the current language.
  std::string UIName() const;

  std::string ID;
  ::ClothSubType ClothSubType;
  engine::SpritePtr UIBtnImage;
  /// Null when the piece has no row.
  ::ClothSplitData* ClothSplitData;
};

/// A garment design: one row of "Config\ClothConfig".
struct ClothData : ItemBaseData {
  explicit ClothData(const engine::Json& row);

  std::optional<std::string> BuffGroupID;
  std::vector<ClothSubData> SubDataList;
};
