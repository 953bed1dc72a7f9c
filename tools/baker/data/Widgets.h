#pragma once

#include "baker/data/YamlToJson.h"

namespace baker {

/// A node as written, with its "place" (file and line) noted on it and on each node below it.
Json ReadNode(const Yaml& yaml, const Path& contentFolder);

/// The shared widgets and constants of content/widgets/.
class Widgets {
 public:
  explicit Widgets(const Path& contentFolder);

  /// `node` with every constant, parameter and widget put in. `parameters` is a map by name.
  Json Resolve(const Json& node, const Json& parameters = Json::object()) const;

 private:
  Json Substitute(const Json& value, const Json& parameters, const std::string& place) const;
  Json Expand(const Json& node, int depth) const;
  void Overlay(Json& base, const Json& over, int depth) const;
  void OverlayChild(Json& parent, const std::string& path, const Json& child, int depth) const;

  Json widgets_ = Json::object();
  Json constants_ = Json::object();
};

}  // namespace baker
