/*
 * Wraps yaml-cpp nodes together with their file, so that each value handed out can still name its
 * place. Items, Members and operator[] pass the file on to the values they return, and As turns a
 * value into a C++ type. All complaints about a value end in Refuse, which throws a ContentError
 * with file and line.
 */
#include "baker/common/Yaml.h"

#include <algorithm>
#include <set>

namespace baker {

Yaml Yaml::Load(const Path& file) {
  try {
    return {YAML::Load(ReadText(file)), file};
  } catch (const YAML::Exception& error) {
    // The parser counts lines from 0, editors from 1. ReadText's own error is a ContentError and
    // passes through untouched.
    throw ContentError(file.string() + ":" + std::to_string(error.mark.line + 1), error.msg);
  }
}

Yaml Yaml::operator[](const std::string& key) const {
  // Checked first, because yaml-cpp answers a missing key with an invalid node that fails only
  // later and without the file's name. Has is false for anything but a map, so a plain value is
  // refused here too.
  if (!Has(key)) Refuse("\"" + key + "\" is missing");
  return {node_[key], file_};
}

std::vector<Yaml> Yaml::Items() const {
  // A key with nothing after it is null and counts as an empty list.
  if (!IsList() && !IsNull()) Refuse("expected a list");
  std::vector<Yaml> items;
  for (const auto& item : node_) items.push_back({item, file_});
  return items;
}

std::vector<Yaml> Yaml::Items(const std::string& key) const {
  return Has(key) ? (*this)[key].Items() : std::vector<Yaml>();
}

std::vector<std::pair<std::string, Yaml>> Yaml::Members() const {
  if (!IsMap() && !IsNull()) Refuse("expected a map");
  std::vector<std::pair<std::string, Yaml>> members;
  std::set<std::string> seen;
  for (const auto& member : node_) {
    const std::string& key = member.first.Scalar();
    // yaml-cpp keeps both of two equal keys, so they are caught here, and the error points at the
    // second one.
    if (!seen.insert(key).second) Yaml(member.first, file_).Refuse("\"" + key + "\" stands twice");
    members.emplace_back(key, Yaml(member.second, file_));
  }
  return members;
}

template <class T>
T Yaml::As() const {
  T value{};
  if constexpr (std::is_same_v<T, engine::Color>) {
    // The quotes matter: without them, the # would start a YAML comment and leave the value empty.
    const auto colour = engine::Color::Parse(node_.Scalar());
    if (!colour) Refuse("expected a colour in quotes, such as \"#D92D67\"");
    value = *colour;
  } else if constexpr (requires { typename T::bool_type; }) {
    const auto items = Items();
    // The vector types are told by their member bool_type, and their length gives the number of
    // items needed. Each item goes through As<float>, so a bad one is reported on its own line.
    if (std::ssize(items) != T::length())
      Refuse("expected " + std::to_string(T::length()) + " numbers");
    for (int i = 0; i < T::length(); ++i) value[i] = items[i].As<float>();
  } else if (!YAML::convert<T>::decode(node_, value)) {
    Refuse(std::is_same_v<T, bool>   ? "expected true or false"
           : std::is_arithmetic_v<T> ? "expected a number"
                                     : "expected a text");
  }
  return value;
}

// As is defined in this file only, so a type missing from this list compiles elsewhere but does
// not link.
template bool Yaml::As() const;
template int Yaml::As() const;
template float Yaml::As() const;
template std::string Yaml::As() const;
template engine::Vec2 Yaml::As() const;
template engine::Vec3 Yaml::As() const;
template engine::Vec4 Yaml::As() const;
template engine::Color Yaml::As() const;

void Yaml::AllowOnly(std::initializer_list<std::string_view> keys) const {
  // Going through Members also refuses a repeated key and a value that is no map.
  for (const auto& [key, value] : Members()) {
    if (std::ranges::find(keys, key) == keys.end()) value.Refuse("unknown key \"" + key + "\"");
  }
}

std::string Yaml::Place() const {
  return file_.string() + ":" + std::to_string(node_.Mark().line + 1);
}

void Yaml::Refuse(const std::string& problem) const { throw ContentError(Place(), problem); }

}  // namespace baker
