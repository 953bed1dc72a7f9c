/*
 * Draws every number from one shared Mersenne Twister, so reseeding restarts the sequence for
 * integers and floats alike.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine::Random {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device()()};
  return generator;
}

}  // namespace

void Seed(uint32_t seed) { Generator().seed(seed); }

int Int(int low, int high) {
  if (low == high) return low;
  using Range = std::uniform_int_distribution<int>;
  // The distribution includes both its ends: (2, 5) draws 2 to 4, and (5, 2) draws 3 to 5.
  return (low < high ? Range(low, high - 1) : Range(high + 1, low))(Generator());
}

float Float(float low, float high) {
  return low + (high - low) * std::generate_canonical<float, 24>(Generator());
}

}  // namespace engine::Random
