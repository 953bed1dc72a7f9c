/*
 * Supplies the serializer's default separators and its joining and splitting of text.
 */
#include "services/network/QvSerializationHelper.h"

#include <fmt/format.h>

// The result holds views, so a symbol that is not defaulted still needs the caller's text to stay
// alive.
SerialSymbols SerialSymbols::OrDefaults() const {
  return {ClassSymbol.empty() ? "-!-" : ClassSymbol,
          ListArraySymbol.empty() ? "-.-" : ListArraySymbol,
          FieldSymbol.empty() ? "-+-" : FieldSymbol};
}

std::vector<std::string> QvSerializationHelper::GetLevelName(std::string_view str) {
  return Unpack(str, "{}", ",");
}

std::string QvSerializationHelper::Join(const std::vector<std::string>& parts,
                                        std::string_view separator) {
  return fmt::to_string(fmt::join(parts, separator));
}

// The separator must not be empty, or `start` would stop advancing; callers pass "," or symbols
// from OrDefaults.
std::vector<std::string> QvSerializationHelper::Unpack(std::string_view text,
                                                       std::string_view brackets,
                                                       std::string_view separator) {
  const std::string inner = TextHelper::GetTrim(text, brackets.substr(0, 1), brackets.substr(1));
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t end = inner.find(separator, start);
    // An inner text "a,b," split at "," gives "a", "b" and an empty part. For the last part `end`
    // is npos, and the oversized length makes substr take the rest.
    parts.push_back(inner.substr(start, end - start));
    if (end == inner.npos) return parts;
    start = end + separator.size();
  }
}
