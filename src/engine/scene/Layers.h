#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Every node lies on one of 32 layers.
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;

/// A set of layers, one bit each; all of them by default.
struct LayerMask {
  uint32_t bits = ~0u;

  static constexpr LayerMask Only(int layer) { return {1u << layer}; }
  constexpr bool Has(int layer) const { return bits >> layer & 1; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
};

/// Gives a layer the name by which templates know it. "Default" and "UI" are there from the start.
void NameLayer(int layer, std::string name);
std::optional<int> LayerNamed(std::string_view name);

}  // namespace engine
