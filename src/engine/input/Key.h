#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
/// The letters, the digits and the function keys are each consecutive.
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Enter, Escape, Backspace, Delete, Tab, Left, Right, Up, Down, Shift, Control, Alt
};
// clang-format on

/// Reads a key's name in any case: "K", "7", "F2", "Space", "Return", "Left Shift". Understands
/// the names that the window system gives these keys.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
