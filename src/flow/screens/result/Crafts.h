#pragma once

#include <array>

#include "flow/items/ItemIDs.h"

/// One of the three kinds of work that the end of a level rates.
struct Craft {
  /// Of its bar, and of its emblem on a score board.
  const char* name;
  ItemFamilies families;
};

inline const std::array<Craft, 3> kCrafts{{
    {"Color", {ItemGroupType::Color, ItemGroupType::ReplaceImage, ItemGroupType::Particle}},
    {"Image", {ItemGroupType::Image}},
    {"Buff", {ItemGroupType::Buff}},
}};
