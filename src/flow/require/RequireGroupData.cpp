/*
 * Draws a requirement's ID by weight and remembers it until the next draw. A group without a
 * ClothIDList has its weights and lists fixed by the constructor. One with it keeps the raw texts,
 * and Refesh builds both lists from them before each draw, so that garments unlocked in the
 * meantime count.
 */
#include "flow/require/RequireGroupData.h"

#include <algorithm>
#include <cmath>

#include "core/config/Table.h"
#include "core/entity/JsonValues.h"
#include "core/facade/SmallManager.h"
#include "core/helpers/Helper.h"
#include "core/helpers/TextHelper.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/base/Strings.h"
#include "flow/items/ItemManager.h"

// RequireIDStr is split from RequireIDListStr, which must therefore stay declared before it.
RequireGroupData::RequireGroupData(const engine::Json& row)
    : ID(RowText(row, "ID")),
      RequireIDListStr(RowText(row, "RequireIDList")),
      ClothIDList(Helper::ListString(RowText(row, "ClothIDList"))),
      RequireIDStr(engine::Split(RequireIDListStr, ';')) {
  const std::string weights = RowText(row, SmallManager::GetClothWeightKey());
  if (!ClothIDList.empty()) {
    WeightStr = engine::Split(weights, ';');
    return;
  }
  WeightData = ::WeightData(weights, ';');
  for (const std::string& entry : RequireIDStr) RequireIDList.push_back(Helper::ListString(entry));
  if (WeightData.WeightList.size() != RequireIDList.size()) {
    engine::LogError("requireIDList and weightList length different.-requireGroupID:{}", ID);
  }
}

void RequireGroupData::Refesh() {
  if (ClothIDList.empty()) return;
  WeightData = {};
  RequireIDList.clear();
  const auto offer = [this](size_t entry, int weight) {
    WeightData.Add(weight);
    RequireIDList.push_back(Helper::ListString(RequireIDStr[entry]));
  };

  std::vector<size_t> forAnyGarment;
  // The shortest of the three lists sets the limit, so an entry without all its partners is
  // dropped.
  const size_t entries = std::min({ClothIDList.size(), WeightStr.size(), RequireIDStr.size()});
  for (size_t k = 0; k < entries; ++k) {
    if (ClothIDList[k] == StoreKeyLocal::BaseClothID) {
      forAnyGarment.push_back(k);
    } else if (SC::GetC<ItemManager>()->IsUnlock(ItemGroupType::Cloth, ClothIDList[k])) {
      offer(k, TextHelper::GetInt(WeightStr[k]));
    }
  }
  // Read before the loop, because each offer raises TotalWeight. With garments of 30 and 10
  // unlocked, a "0" entry of 50 weighs ceil(50 * 40 / 100) = 20, and a second such entry is also
  // reckoned from 40, not 60.
  const double unlocked = WeightData.TotalWeight;
  for (const size_t k : forAnyGarment) {
    offer(k, SaturatedInt(std::ceil(TextHelper::GetInt(WeightStr[k]) * unlocked / 100)));
  }
}

std::optional<std::string> RequireGroupData::RefreshRequireID() {
  Refesh();
  const size_t entry = Helper::GetRandomWeightIndex(WeightData);
  // An index past the lists, possible when their lengths differ, yields no ID, and the previous
  // one is dropped too.
  return requireID_ = entry < RequireIDList.size() ? RandomID(RequireIDList[entry]) : std::nullopt;
}

std::optional<std::string> RequireGroupData::RequireID() {
  // A draw that gave nothing is not remembered, so the next call draws again.
  return requireID_ ? requireID_ : RefreshRequireID();
}
