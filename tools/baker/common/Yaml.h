#pragma once

#include <yaml-cpp/yaml.h>

#include <initializer_list>
#include <utility>

#include "baker/common/Bake.h"
#include "engine/base/Color.h"

namespace baker {

/// A value in a YAML file that knows where it stands, so that every mistake names file and line.
/// A reader that meets the wrong kind of value throws ContentError.
class Yaml {
 public:
  static Yaml Load(const Path& file);

  bool IsMap() const { return node_.IsMap(); }
  bool IsList() const { return node_.IsSequence(); }
  bool IsNull() const { return node_.IsNull(); }
  bool IsQuoted() const { return node_.Tag() == "!"; }
  bool Has(const std::string& key) const { return IsMap() && node_[key]; }

  /// A member that must be there.
  Yaml operator[](const std::string& key) const;
  /// A list's items, or a map's members in file order; an empty value has none.
  std::vector<Yaml> Items() const;
  std::vector<std::pair<std::string, Yaml>> Members() const;
  /// The items of the list under `key`; none when the key is absent.
  std::vector<Yaml> Items(const std::string& key) const;

  /// T is bool, int, float, std::string, engine::Vec2 to Vec4 or engine::Color ("#RRGGBB").
  template <class T>
  T As() const;
  template <class T>
  T Get(const std::string& key, T fallback) const {
    return Has(key) ? (*this)[key].As<T>() : fallback;
  }

  /// Refuses any other key, so that a misspelt one does not pass unnoticed.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// "file:line"
  std::string Place() const;
  [[noreturn]] void Refuse(const std::string& problem) const;

 private:
  Yaml(YAML::Node node, Path file) : node_(std::move(node)), file_(std::move(file)) {}

  YAML::Node node_;
  Path file_;
};

}  // namespace baker
