/*
 * Looks keys up by name in a table that is built once, on the first call. The table's names are
 * all in lower case and the query is lowered to match, so "Left Shift" finds "left shift". Several
 * names may lead to one key, as both shift keys do.
 */
#include "engine/input/Key.h"

#include <map>
#include <string>

#include "engine/base/Strings.h"

namespace engine {
namespace {

// Relies on the enum listing the keys of a group in sequence: 11 steps from F1 give F12. Inserting
// a key inside a group would shift the names after it.
Key After(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

std::map<std::string, Key> KeysByName() {
  std::map<std::string, Key> keys = {{"space", Key::Space},
                                     {"enter", Key::Enter},
                                     {"return", Key::Enter},
                                     {"keypad enter", Key::Enter},
                                     {"escape", Key::Escape},
                                     {"backspace", Key::Backspace},
                                     {"delete", Key::Delete},
                                     {"tab", Key::Tab},
                                     {"left", Key::Left},
                                     {"right", Key::Right},
                                     {"up", Key::Up},
                                     {"down", Key::Down},
                                     {"shift", Key::Shift},
                                     {"left shift", Key::Shift},
                                     {"right shift", Key::Shift},
                                     {"control", Key::Control},
                                     {"left ctrl", Key::Control},
                                     {"right ctrl", Key::Control},
                                     {"alt", Key::Alt},
                                     {"left alt", Key::Alt},
                                     {"right alt", Key::Alt}};
  for (int i = 0; i < 26; ++i) keys[std::string(1, char('a' + i))] = After(Key::A, i);
  for (int i = 0; i < 10; ++i) keys[std::to_string(i)] = After(Key::Digit0, i);
  // Names count from 1 but steps from 0, so "f1" is F1 itself. The plain "f" added above remains
  // the letter.
  for (int i = 0; i < 12; ++i) keys["f" + std::to_string(i + 1)] = After(Key::F1, i);
  return keys;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  static const auto keys = KeysByName();
  const auto found = keys.find(ToLower(name));
  if (found == keys.end()) return std::nullopt;
  return found->second;
}

}  // namespace engine
