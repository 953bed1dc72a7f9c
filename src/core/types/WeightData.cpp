/*
 * Turns weights into running totals, in which the last entry equals TotalWeight.
 */
#include "core/types/WeightData.h"

#include "core/entity/JsonValues.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

WeightData::WeightData(std::string_view text, char separator) {
  if (text.empty()) return;
  for (const std::string& part : engine::Split(text, separator)) {
    const auto weight = engine::ParseInt(part);
    if (!weight) engine::LogError("\"{}\" is no weight", part);
    // A bad part still adds an entry, so later indices keep their place in the text: "2,x,5" with
    // a comma gives 2, 2, 7.
    Add(weight.value_or(0));
  }
}

void WeightData::Add(int weight) {
  // A double holds the sum of two ints exactly, so nothing overflows before the clamp.
  TotalWeight = SaturatedInt(double(TotalWeight) + weight);
  WeightList.push_back(TotalWeight);
}
