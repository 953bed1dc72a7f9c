#pragma once

#include <string>
#include <vector>

#include "core/types/ClothSubType.h"
#include "engine/base/Json.h"
#include "engine/render/Resources.h"

/// The paint textures of one renderer of a piece.
struct MaterialData {
  MaterialData(const std::string& textureName, const std::string& baseSuffix);

  /// The base image and the paint mask; null when the image does not exist.
  engine::TexturePtr V;
  engine::TexturePtr M;
  /// The template of its flat painting surface.
  std::string PrefabName;
};

/// A garment piece: one row of "Config\ClothSplitConfig". Only ID and sub type together name it.
struct ClothSplitData {
  explicit ClothSplitData(const engine::Json& row);

  /// The IDs of the laces that may be worn with it.
  std::vector<std::string> GetBuffList() const;

  std::string ID;
  ::ClothSubType ClothSubType;
  /// Such as "Bra_3_Entity".
  std::string PrefabName;
  /// One for each of the piece's renderers, in their order.
  std::vector<MaterialData> MaterialDataList;
  std::string BuffGroupID;
};
