#pragma once

#include <optional>

#include "engine/base/Json.h"
#include "flow/items/ItemIDs.h"

/// Items of one family that share a score and a chance of being asked for.
struct ItemGroupData {
  ItemGroupData(::ItemGroupType type, const engine::Json& row);

  /// Draws a member and keeps it; nothing when the group is empty.
  std::optional<std::string> RandomItemID();
  /// The member drawn last, or else a first draw.
  std::optional<std::string> GetItemID();
  /// Nothing when the item is no member.
  std::optional<int> GetScore(const std::string& itemID) const;

  std::string ID;
  ::ItemGroupType ItemGroupType;
  int Weight;
  int Score;
  ItemIDs ItemIDList;

 private:
  std::optional<std::string> drawn_;
};
