#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/types/WeightData.h"
#include "engine/base/Json.h"

/// The requirements that can be drawn for a level, or offered for a garment.
struct RequireGroupData {
  explicit RequireGroupData(const engine::Json& row);

  /// Draws an entry by weight and then one of its IDs, and keeps that; nothing when there is none.
  std::optional<std::string> RefreshRequireID();
  /// The ID drawn or set last, or else a first draw.
  std::optional<std::string> RequireID();
  void SetRequireID(std::string id) { requireID_ = std::move(id); }
  /// In a group with a ClothIDList, leaves out the entries of garments that are locked now. An
  /// entry of the garment "0" weighs a percentage of those that remain.
  void Refesh();

  std::string ID;
  std::string RequireIDListStr;
  /// One weight and one list of IDs for each entry that can be drawn.
  ::WeightData WeightData;
  std::vector<std::vector<std::string>> RequireIDList;
  std::vector<std::string> ClothIDList;

 private:
  /// These run alongside ClothIDList.
  std::vector<std::string> WeightStr;
  std::vector<std::string> RequireIDStr;
  std::optional<std::string> requireID_;
};
