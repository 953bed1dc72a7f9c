/*
 * Damages text and JSON values for the fuzz targets, with all chance drawn from the caller's Dice,
 * so that a seed repeats the same damage. MutateValue walks down to one member and changes,
 * removes or renames it; string values and new names go through Mutated, which applies Edit a few
 * times.
 */
#include "fuzz/Mutation.h"

#include <fmt/format.h>

#include <climits>

#include "fuzz/Dice.h"

using engine::Json;

namespace {

constexpr size_t kLongestText = 1 << 20;

// The last token gives its length, as a bare literal would end at the NUL.
constexpr std::string_view kTokens[] = {
    "-",          ";",          ",",           "_",           "-!-",  "-.-",    "-+-",
    " ",          "\"",         "\\",          "/",           "../",  "(",      ")",
    "[",          "]",          "{",           "}",           ":",    "{0}",    "{1:>8}",
    "0",          "1",          "-1",          "255",         "1e38", "1e999",  "nan",
    "2147483647", "2147483648", "-2147483648", "99999999999", "0.5",  "null",   "Null",
    "true",       "\\ud800",    "\xff",        "\xe2\x82",    "\n",   {"\0", 1}};

void Edit(std::string& text, Dice& dice) {
  // May be the very end, where the length becomes 0 and an insertion appends. Empty text works for
  // the same reason.
  const size_t at = dice.Below(text.size() + 1);
  const size_t length = std::min(dice.Below(dice.OneIn(4) ? 40 : 4) + 1, text.size() - at);
  switch (dice.Below(6)) {
    case 0:
      text.replace(at, 1, 1, char(dice.Below(256)));
      break;
    case 1:
      text.erase(at, dice.OneIn(10) ? text.npos : length);
      break;
    case 2:
      text.insert(at, dice.Among(kTokens));
      break;
    case 3:
      text.replace(at, length, dice.Among(kTokens));
      break;
    case 4:
      text.insert(dice.Below(text.size() + 1), text.substr(at, length));
      break;
    default:
      std::string repeats;
      // Up to 40 bytes repeated 50,000 times make 2,000,000, which is more than kLongestText and
      // is cut below.
      for (int n = dice.OneIn(300) ? 50'000 : 3; n > 0; --n) repeats += text.substr(at, length);
      text.insert(at, repeats);
  }
  text.resize(std::min(text.size(), kLongestText));
}

Json AwkwardNumber(Dice& dice) {
  static const Json kNumbers = {0,       1,           2,       -1,   7,     99,  100'000,
                                INT_MAX, INT_MAX - 1, INT_MIN, 1e30, -1e30, 0.5, UINT64_MAX};
  return dice.Among(kNumbers);
}

Json AwkwardValue(Dice& dice) {
  static const Json kValues =
      Json::parse(R"([null, true, false, "", "0", "1", "999", "Null", [], [1], {}, {"1": {}}])");
  return dice.OneIn(3) ? AwkwardNumber(dice) : dice.Among(kValues);
}

/// Mostly of the same kind, which gets past the readers' checks.
Json Changed(const Json& value, Dice& dice) {
  if (dice.OneIn(4)) return AwkwardValue(dice);
  if (value.is_boolean()) return !value.get<bool>();
  if (value.is_number()) return AwkwardNumber(dice);
  if (!value.is_string()) return AwkwardValue(dice);
  if (dice.OneIn(4)) return std::to_string(dice.Between(0, 40));
  return Mutated(value.get<std::string>(), dice);
}

}  // namespace

std::string Mutated(std::string text, Dice& dice) {
  for (int edits = dice.Between(1, 4); edits > 0; --edits) Edit(text, dice);
  return text;
}

std::string MutateValue(Json& object, Dice& dice) {
  // Dice cannot draw from nothing: Below(0) would wrap around to a huge range.
  if (object.empty()) return "no change";
  const auto member = std::next(object.begin(), dice.Below(object.size()));
  // A copy, since the member is gone once it is erased.
  const std::string key = member.key();
  if (member->is_object() && !dice.OneIn(8)) return key + "/" + MutateValue(*member, dice);
  if (!dice.OneIn(5)) {
    *member = Changed(*member, dice);
    // Edited strings may no longer be valid UTF-8, on which dump would throw without the
    // replacement.
    return key + " = " + member->dump(-1, ' ', true, Json::error_handler_t::replace);
  }
  Json value = std::move(*member);
  object.erase(key);
  if (dice.OneIn(2)) return key + " removed";
  const std::string name = Mutated(key, dice);
  // The new name may already belong to another member, whose value is then overwritten.
  object[name] = std::move(value);
  return key + " renamed " + Quoted(name);
}

std::string Quoted(std::string_view bytes) {
  std::string text = "\"";
  for (const unsigned char byte : bytes) {
    // The backslash is escaped as well, so that it cannot be mistaken for the start of an escape.
    const bool plain = byte >= ' ' && byte <= '~' && byte != '\\';
    text += plain ? std::string(1, byte) : fmt::format("\\x{:02x}", byte);
  }
  return text + '"';
}
