#pragma once

#include <string_view>
#include <vector>

/// Integer weights held as running totals, for Helper::GetRandomWeightIndex.
struct WeightData {
  WeightData() = default;
  /// From weights joined by `separator`; one that is no integer is logged and weighs nothing.
  WeightData(std::string_view text, char separator);

  /// The total stops at the ends of an int's range.
  void Add(int weight);

  int TotalWeight = 0;
  std::vector<int> WeightList;
};
