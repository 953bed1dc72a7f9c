#pragma once

#include <cstdint>
#include <random>
#include <vector>

/// The fuzzer's own chance, apart from the game's, so that neither disturbs the other.
class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}

  size_t Below(size_t count) {
    return std::uniform_int_distribution<size_t>(0, count - 1)(engine_);
  }
  /// Both ends are included.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
  float Between(float low, float high) {
    return std::uniform_real_distribution(low, high)(engine_);
  }
  bool OneIn(size_t count) { return Below(count) == 0; }
  const auto& Among(const auto& choices) { return choices[Below(std::size(choices))]; }
  /// An index, each as likely as its weight.
  size_t Weighted(const std::vector<double>& weights) {
    return std::discrete_distribution<size_t>(weights.begin(), weights.end())(engine_);
  }

 private:
  std::mt19937 engine_;
};
