#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Nothing here depends on the locale.
namespace engine {

/// Keeps empty parts, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);

/// The whole text as a decimal number; blanks around it and a sign are allowed. Nothing when it is
/// out of range or not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
