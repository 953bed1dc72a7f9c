#pragma once

#include <cstdint>

// The one source of chance. It starts from an unpredictable seed.
namespace engine::Random {

void Seed(uint32_t seed);

/// From `low` up to but not including `high`; `low` when the two are equal. With `high` below
/// `low` the range runs downwards, still without `high`.
int Int(int low, int high);
float Float(float low = 0, float high = 1);

}  // namespace engine::Random
