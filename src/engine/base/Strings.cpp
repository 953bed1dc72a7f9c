/*
 * Cuts and rebuilds text through views that shrink from the front, copying just the pieces that go
 * into a result. Both number parsers share one template, which trims the text and then accepts it
 * only if all that remains is a finite number.
 */
#include "engine/base/Strings.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes a minus but no plus. "+5" loses its plus and gives 5; "+-5" keeps it and is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping early is a failure too, so "12px" gives nothing rather than 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // `from_chars` also reads "inf" and "nan" as floats.
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    parts.emplace_back(text.substr(0, at));
  }
  parts.emplace_back(text);
  return parts;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at the front forever. The search resumes after each match, so text
  // that `to` brings in is not replaced again.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return result;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

}  // namespace engine
