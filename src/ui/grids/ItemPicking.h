#pragma once

#include <string>
#include <vector>

#include "core/types/ItemGroupType.h"
#include "engine/base/Callback.h"
#include "ui/grids/ItemCell.h"

struct PriceData;

/// What the plain and the recycling item grids do alike.
namespace ItemPicking {

struct SortedIDs {
  std::vector<std::string> ids;
  int unlockedCount = 0;
};

/// The unlocked items and then the locked ones, each in the order given, without duplicates. Asking
/// about a free item may announce "UnlockItem".
SortedIDs SortByLock(ItemGroupType type, const std::vector<std::string>& ids);

void ClearNewFlag(ItemGroupType type, const std::string& id);
/// Pays, unlocks and calls `bought`, or tells the player that the gold does not suffice.
void Buy(ItemGroupType type, const std::string& id, engine::Callback<> bought);
/// `price` may be null.
ItemCell::Badge BadgeFor(const PriceData* price, bool byAdvert);

inline constexpr char kScrollTween[] = "ParentRectTransform";

/// Glides a row's content, whose pivot is at its left edge, towards item `index` of `count`. Only
/// one grid of a `tweenId` glides at a time.
void ScrollTo(engine::Node* content, int index, int count, const char* tweenId = kScrollTween);
void StopScrolling();

}  // namespace ItemPicking
