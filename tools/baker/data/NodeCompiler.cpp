/*
 * Compiles a node whose widgets are already put in, depth first: capitalised keys go under
 * "components", plain keys are copied and placement keys become one "rect". The keys are gone
 * through before the children, since a placement key anywhere among them makes the node a
 * rectangle, and its children must be told so. An unknown key throws a ContentError with the
 * node's place.
 */
#include "baker/data/NodeCompiler.h"

#include <set>

#include "engine/scene/Fields.h"

namespace baker {
namespace {

using engine::Fields;
using engine::Vec2;
using engine::Vec4;

const std::set<std::string> kPlainKeys = {"place",    "active", "tag",   "layer",   "position",
                                          "rotation", "scale",  "model", "existing"};
const std::set<std::string> kRectangleKeys = {"anchor", "pivot", "at", "size", "margin"};

/// Minimum x and y, maximum x and y.
const std::map<std::string, Vec4> kAnchors = {
    {"center", {.5, .5, .5, .5}}, {"top", {.5, 1, .5, 1}},       {"bottom", {.5, 0, .5, 0}},
    {"left", {0, .5, 0, .5}},     {"right", {1, .5, 1, .5}},     {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},  {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
    {"fill", {0, 0, 1, 1}},       {"fill-x", {0, .5, 1, .5}},    {"fill-y", {.5, 0, .5, 1}},
    {"fill-top", {0, 1, 1, 1}},   {"fill-bottom", {0, 0, 1, 0}}, {"fill-left", {0, 0, 0, 1}},
    {"fill-right", {1, 0, 1, 1}}};

// A name stands for four numbers; a point takes two of them, so "top" as a pivot is (.5, 1).
template <class Vector>
Vector ReadPoint(const Json& value) {
  if (!value.is_string()) return Fields::ReadValue<Vector>(value);
  const auto named = kAnchors.find(value);
  engine::ExpectField(named != kAnchors.end(), "an anchor's name", value);
  return Vector(named->second);
}

Json Pair(Vec2 v) { return {v.x, v.y}; }

Json CompileRectangle(const Json& node) {
  const bool fills = !node.contains("size") && !node.contains("at");
  const auto anchors = ReadPoint<Vec4>(node.value("anchor", Json(fills ? "fill" : "center")));
  const auto pivot = ReadPoint<Vec2>(node.value("pivot", Json("center")));
  const auto margin = Fields::ReadValue<Vec4>(node.value("margin", Json(0)));
  auto at = Fields::ReadValue<Vec2>(node.value("at", Json(0)));
  auto size = Fields::ReadValue<Vec2>(node.value("size", Json(0)));
  for (int axis : {0, 1}) {
    // An axis whose anchors differ is stretched: the margins alone set it, and an "at" or "size"
    // given for it is overwritten. Margins of 10 and 30 with a pivot of .5 give a size of -40 and
    // an "at" of 10 - 20 = -10. "fill-x" stretches x but leaves y to "at" and "size".
    if (anchors[axis] == anchors[axis + 2]) continue;
    size[axis] = -margin[axis] - margin[axis + 2];
    at[axis] = margin[axis] + size[axis] * pivot[axis];
  }
  return {{"anchorMin", Pair({anchors.x, anchors.y})},
          {"anchorMax", Pair({anchors.z, anchors.w})},
          {"pivot", Pair(pivot)},
          {"at", Pair(at)},
          {"size", Pair(size)}};
}

}  // namespace

Json CompileNode(const std::string& name, const Json& node, bool belowRectangle) {
  const std::string place = node.at("place");
  // "Dot#2" is named "Dot", so siblings can share a name although their keys must differ.
  Json result = {{"name", name.substr(0, name.find('#'))}};
  // A position or a model ends the inheritance from the parent; a placement key below still makes
  // the node a rectangle.
  bool rectangle = belowRectangle && !node.contains("position") && !node.contains("model");
  for (const auto& [key, value] : node.items()) {
    if (std::isupper(uint8_t(key[0]))) {
      result["components"][key] = value;
    } else if (kPlainKeys.contains(key)) {
      result[key] = value;
    } else if (kRectangleKeys.contains(key)) {
      rectangle = true;
    } else if (key != "children") {
      throw ContentError(place, "unknown key \"" + key + "\"");
    }
  }
  try {
    if (rectangle) result["rect"] = CompileRectangle(node);
  } catch (const engine::FieldError& error) {
    throw ContentError(place, error.what());
  }
  if (node.contains("children")) {
    for (const auto& [childName, child] : node["children"].items()) {
      result["children"].push_back(CompileNode(childName, child, rectangle));
    }
  }
  return result;
}

}  // namespace baker
