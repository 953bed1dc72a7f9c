#include "core/helpers/TextHelper.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

using engine::Split;
using engine::Vec2;
using engine::Vec3;

namespace {

std::vector<float> VectorParts(std::string_view text) {
  std::string cleaned(text);
  std::erase_if(cleaned, [](char c) { return c == '(' || c == ')' || c == '"'; });
  std::vector<float> parts;
  for (const std::string& part : Split(cleaned, ',')) parts.push_back(TextHelper::GetValueFT(part));
  return parts;
}

}  // namespace

engine::Color TextHelper::GetColorFromStr(std::string_view str, bool RGBA01) {
  const std::vector<std::string> parts = Split(str, ',');
  if (parts.size() < 3) return {};
  engine::Vec4 channels{1};
  for (size_t i = 0; i < std::min<size_t>(parts.size(), 4); ++i) {
    const auto number = engine::ParseFloat(parts[i]);
    if (!number) {
      engine::LogError("\"{}\" is not a colour", str);
      return {};
    }
    channels[i] = RGBA01 ? *number : *number / 255;
  }
  return engine::Color::From(channels);
}

std::optional<std::pair<int, int>> TextHelper::ParseRange(std::string_view text, char separator) {
  const std::vector<std::string> parts = Split(text, separator);
  const auto first = engine::ParseInt(parts[0]);
  const auto last = parts.size() > 1 ? engine::ParseInt(parts[1]) : first;
  if (first && last) return std::pair(*first, *last);
  engine::LogError("\"{}\" is neither a number nor a range", text);
  return std::nullopt;
}

int TextHelper::TryToInt(std::string_view str, int defaultValue) {
  return engine::ParseInt(str).value_or(defaultValue);
}

int64_t TextHelper::TryToLong(std::string_view str, int64_t defaultValue) {
  str = engine::Trim(str);
  if (str.starts_with('+') && !str.starts_with("+-")) str.remove_prefix(1);
  int64_t number = 0;
  const auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), number);
  return error == std::errc() && end == str.data() + str.size() ? number : defaultValue;
}

float TextHelper::TryToFloat(std::string_view str, float defaultValue) {
  return engine::ParseFloat(str).value_or(defaultValue);
}

Vec3 TextHelper::GetVecFromStr(std::string_view str) {
  const std::vector<float> parts = VectorParts(str);
  if (parts.size() == 2) return {parts[0], 0, parts[1]};
  return parts.size() == 3 ? Vec3(parts[0], parts[1], parts[2]) : Vec3(0);
}

Vec2 TextHelper::GetVec2FromStr(std::string_view str) {
  const std::vector<float> parts = VectorParts(str);
  return parts.size() == 2 ? Vec2(parts[0], parts[1]) : Vec2(0);
}

Vec3 TextHelper::GetVec3FromStr(std::string_view str) {
  const std::vector<float> parts = VectorParts(str);
  return parts.size() >= 3 ? Vec3(parts[0], parts[1], parts[2]) : Vec3(0);
}

std::vector<Vec2> TextHelper::GetVecListFromStr(std::string_view str) {
  std::vector<Vec2> list;
  if (str.empty()) return list;
  for (const std::string& entry : Split(str, ';')) {
    const Vec3 vector = GetVecFromStr(entry);
    list.emplace_back(vector.x, vector.z);
  }
  return list;
}

std::vector<Vec2> TextHelper::StrToArray(std::string_view str) {
  std::vector<Vec2> list;
  for (const std::string& entry : Split(str, ';')) {
    if (!entry.empty()) list.push_back(GetVec2FromStr(entry));
  }
  return list;
}

std::vector<Vec2> TextHelper::StrToArrayOpposite(std::string_view str) {
  std::vector<Vec2> list = StrToArray(str);
  for (Vec2& vector : list) std::swap(vector.x, vector.y);
  return list;
}

std::string TextHelper::GetVec3Str(Vec3 vec3) {
  return fmt::format("{},{},{}", vec3.x, vec3.y, vec3.z);
}

std::string TextHelper::GetStringFromVec2(Vec2 vec2) {
  return fmt::format("{},{}", static_cast<int>(vec2.x), static_cast<int>(vec2.y));
}

std::string TextHelper::GetStrFromListVec(const std::vector<Vec2>& vecList) {
  std::vector<std::string> entries;
  for (const Vec2 vector : vecList) entries.push_back(fmt::format("({}, {})", vector.x, vector.y));
  return fmt::format("{}", fmt::join(entries, ";"));
}

std::string TextHelper::GetStringForListString(const std::vector<std::string>& list,
                                               std::string_view fuhao) {
  std::string text;
  for (const std::string& element : list) text.append(element).append(fuhao);
  return text;
}

std::string TextHelper::GetStringForIntZu(const std::vector<std::vector<int>>& zu) {
  std::string text;
  for (const auto& row : zu) text += fmt::format("{}\r\n", fmt::join(row, ""));
  return text;
}

std::string TextHelper::Format(std::string_view pattern, const std::vector<std::string>& param) {
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  for (const std::string& text : param) arguments.push_back(std::cref(text));
  try {
    return fmt::vformat(pattern, arguments);
  } catch (const fmt::format_error& error) {
    engine::LogError("cannot format \"{}\": {}", pattern, error.what());
    return std::string(pattern);
  }
}

std::string TextHelper::GetTrim(std::string_view str, std::string_view symbolStart,
                                std::string_view symbolEnd) {
  str = engine::Trim(str);
  if (!str.empty() && str.starts_with(symbolStart)) str.remove_prefix(1);
  if (!str.empty() && str.rfind(symbolEnd) == str.size() - 1) str.remove_suffix(1);
  return std::string(str);
}

std::string TextHelper::GetFileName(std::string_view fullpath) {
  const size_t separator = fullpath.find_last_of("/\\");
  return separator == fullpath.npos ? "" : std::string(fullpath.substr(separator + 1));
}

bool TextHelper::IsNamePasswordCorrect(std::string_view name, std::string_view password) {
  if (name.empty() || password.empty()) {
    engine::LogDebug("名字或者密码不能为空");
  } else if (name.find(' ') != name.npos) {
    engine::LogDebug("名字不能有空格");
  } else if (password.find(' ') != password.npos) {
    engine::LogDebug("密码不能有空格");
  } else {
    return true;
  }
  return false;
}
