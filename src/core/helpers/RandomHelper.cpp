/*
 * Draws numbers from two sources: the engine's generator for ordinary chance, and a fresh
 * generator in each RandomMeth call, so that a seed gives a repeatable result. Upper bounds are
 * exclusive underneath, and RandomIntBoth adds one to include its own.
 */
#include "core/helpers/RandomHelper.h"

#include <algorithm>
#include <climits>
#include <random>

#include "core/helpers/TextHelper.h"
#include "core/timers/TimerManager.h"
#include "engine/base/Random.h"

namespace {

int ClockSeconds() { return static_cast<int>(SC::GetC<TimerManager>()->GetTimeNow()); }

}  // namespace

int RandomHelper::RandomInt(int Min, int Max) { return engine::Random::Int(Min, Max); }

int RandomHelper::RandomIntBoth(int Min, int Max) {
  // INT_MAX + 1 would overflow, so that bound is passed on unchanged.
  return RandomInt(Min, Max == INT_MAX ? Max : Max + 1);
}

int RandomHelper::GetRandomCountByStr(std::string_view s, char t) {
  const auto range = s.empty() ? std::nullopt : TextHelper::ParseRange(s, t);
  return range ? RandomIntBoth(range->first, range->second) : 0;
}

std::vector<int> RandomHelper::RandomSeveralByNumBoth(int Min, int Max, int several) {
  std::vector<int> numbers;
  for (int number = Min; number <= Max; ++number) {
    // `number - Min` is the count so far, so each number may land in any gap, front and end
    // included, and every order is equally likely.
    numbers.insert(numbers.begin() + RandomIntBoth(0, number - Min), number);
  }
  numbers.resize(std::clamp<int>(several, 0, numbers.size()));
  return numbers;
}

int RandomHelper::RandomMeth(int min, int max, int seed) {
  // The distribution needs a lower bound that does not exceed the upper one.
  if (max <= min) return min;
  std::mt19937 generator(seed != 0 ? seed : ClockSeconds() * 10);
  return std::uniform_int_distribution(min, max - 1)(generator);
}

int RandomHelper::ServerRandomMeth(int min, int max) {
  return RandomMeth(min, max, ClockSeconds());
}

int RandomHelper::GetPlusOrMinus() { return engine::Random::Float() > 0.5f ? 1 : -1; }
