#pragma once

#include <string_view>
#include <vector>

/// Random draws; a part of CHelper. Only those with "Both" in their name include the upper bound.
class RandomHelper {
 public:
  /// `Min` when the two are equal.
  static int RandomInt(int Min, int Max);
  static int RandomIntBoth(int Min, int Max);
  /// From a number, or two joined by `t`, both included. 0 for an empty text and, with a line in
  /// the log, for one that is neither.
  static int GetRandomCountByStr(std::string_view s, char t);
  /// Up to `several` different numbers, in a random order.
  static std::vector<int> RandomSeveralByNumBoth(int Min, int Max, int several);
  /// The same result for the same seed; 0 takes the seed from the game clock.
  static int RandomMeth(int min, int max, int seed);
  /// The same result throughout one second of the game clock.
  static int ServerRandomMeth(int min, int max);
  static int GetPlusOrMinus();
};
