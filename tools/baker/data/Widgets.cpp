/*
 * Reads nodes from YAML and replaces each "use" by the widget it names. Resolve first puts
 * parameters and constants into the whole tree, then Expand builds each node from its widget's
 * body and lays the node's own keys over it. Expand, Overlay and OverlayChild call one another
 * down the tree. The "place" of each node travels along, so that an error can name the line at
 * fault.
 */
#include "baker/data/Widgets.h"

#include "engine/base/Strings.h"

namespace baker {
namespace {

// Counts widgets inside widgets, not the depth of children, and so catches a widget that leads
// back to itself.
constexpr int kDeepestWidget = 32;

// Maps are merged key by key, so {a: 1, b: 2} under {b: 3} gives {a: 1, b: 3}. Anything else,
// lists included, is replaced whole.
void MergeValue(Json& base, const Json& over) {
  if (base.is_object() && over.is_object()) {
    for (const auto& [key, value] : over.items()) MergeValue(base[key], value);
  } else {
    base = over;
  }
}

}  // namespace

Json ReadNode(const Yaml& yaml, const Path& contentFolder) {
  Json node = {{"place", engine::ReplaceAll(yaml.Place(), contentFolder.string(), "content")}};
  for (const auto& [key, value] : yaml.Members()) {
    if (key != "children") {
      node[key] = ToJson(value);
      continue;
    }
    for (const auto& [name, child] : value.Members()) {
      // An empty child is a node with nothing but its place. Other scalars are kept as they are,
      // since false tells OverlayChild to remove a child.
      const bool isNode = child.IsMap() || child.IsNull();
      node[key][name] = isNode ? ReadNode(child, contentFolder) : ToJson(child);
    }
  }
  return node;
}

Widgets::Widgets(const Path& contentFolder) {
  for (const Path& file : ListFiles(contentFolder / "widgets", ".yaml")) {
    for (const auto& [key, value] : Yaml::Load(file).Members()) {
      const bool isConstant = key.starts_with('$');
      Json& known = isConstant ? constants_ : widgets_;
      // Drops the '$' of a constant and nothing from a widget: isConstant counts as 1 or 0. The
      // two are stored apart, so they may share a name, but neither may be defined twice, even in
      // different files.
      const std::string name = key.substr(isConstant);
      if (known.contains(name)) value.Refuse(key + " is defined twice");
      known[name] = isConstant ? ToJson(value) : ReadNode(value, contentFolder);
    }
  }
}

Json Widgets::Resolve(const Json& node, const Json& parameters) const {
  // Substituting first means that the values under "with" are final before a widget receives them.
  return Expand(Substitute(node, parameters, node.at("place")), 0);
}

// Works on values, never on keys. A text that is just "$gap" becomes the value itself and keeps
// its type, so 12 stays a number; "${gap}" is put in as text, so "w${gap}" gives "w12". A '$'
// before anything but a letter or '{' is plain text.
Json Widgets::Substitute(const Json& value, const Json& parameters,
                         const std::string& place) const {
  if (value.is_structured()) {
    Json result = value;
    const std::string here = value.is_object() ? value.value("place", place) : place;
    for (Json& item : result) item = Substitute(item, parameters, here);
    return result;
  }
  if (!value.is_string()) return value;

  const auto lookUp = [&](const std::string& name) -> const Json& {
    // A parameter hides a constant of the same name.
    if (parameters.contains(name)) return parameters[name];
    if (constants_.contains(name)) return constants_[name];
    throw ContentError(place, "unknown parameter or constant $" + name);
  };
  std::string text = value;
  if (text.size() > 1 && text[0] == '$' && std::isalpha(uint8_t(text[1]))) {
    return lookUp(text.substr(1));
  }
  for (size_t open = 0; (open = text.find("${", open)) != text.npos;) {
    const size_t close = text.find('}', open);
    if (close == text.npos) throw ContentError(place, "\"${\" is not closed");
    const Json& found = lookUp(text.substr(open + 2, close - open - 2));
    const std::string part = found.is_string() ? found.get<std::string>() : found.dump();
    text.replace(open, close - open + 1, part);
    // Steps over what was put in, so a "${" inside a value is not expanded in turn.
    open += part.size();
  }
  return text;
}

Json Widgets::Expand(const Json& node, int depth) const {
  const std::string place = node.at("place");
  Json result = Json::object();
  if (node.contains("use")) {
    const Json& name = node["use"];
    if (!name.is_string() || !widgets_.contains(name)) {
      throw ContentError(place, "unknown widget " + name.dump());
    }
    if (depth > kDeepestWidget) throw ContentError(place, name.dump() + " uses itself");
    Json body = widgets_[name.get<std::string>()];
    // Defaults may use constants but not other parameters, as none are passed here.
    Json parameters = Substitute(body.value("params", Json::object()), {}, body["place"]);
    body.erase("params");
    const Json given = node.value("with", Json::object());
    for (const auto& [key, value] : given.items()) {
      // The widget's "params" are the full list of what "with" may set.
      if (!parameters.contains(key)) throw ContentError(place, name.dump() + " takes no " + key);
      parameters[key] = value;
    }
    // The body may itself "use" a widget, which is expanded first and lies beneath it.
    result = Expand(Substitute(body, parameters, place), depth + 1);
  }
  // The node's own keys come last and win over the widget's, "place" among them, so later errors
  // point to where the widget is used.
  Overlay(result, node, depth);
  return result;
}

void Widgets::Overlay(Json& base, const Json& over, int depth) const {
  if (over.contains("with") && !over.contains("use")) {
    throw ContentError(over["place"], "\"with\" needs a \"use\" beside it");
  }
  for (const auto& [key, value] : over.items()) {
    const bool isComponent = std::isupper(uint8_t(key[0]));
    if (key == "use" || key == "with") continue;
    if (key == "children") {
      // Set before the children, which may come earlier among the keys than "place" and take their
      // errors' place from the parent.
      base["place"] = over["place"];
      for (const auto& [path, child] : value.items()) OverlayChild(base, path, child, depth);
    } else if (isComponent && value == false) {
      base.erase(key);
    } else if (!isComponent || !value.is_null() || !base.contains(key)) {
      MergeValue(base[key], value);
    }
  }
}

// The path "a/b" changes the child b of the child a. A plain child is laid over the one already
// there, whereas a child with a "use" of its own replaces it entirely.
void Widgets::OverlayChild(Json& parent, const std::string& path, const Json& child,
                           int depth) const {
  const std::string place = parent["place"];
  Json& children = parent["children"];
  if (children.is_null()) children = Json::object();
  if (const size_t slash = path.find('/'); slash != path.npos) {
    // A step that no widget brought has to come from a model, which only the engine can tell.
    const std::string step = path.substr(0, slash);
    if (!children.contains(step)) children[step] = {{"place", place}, {"existing", true}};
    OverlayChild(children[step], path.substr(slash + 1), child, depth);
  } else if (child == false) {
    if (!children.erase(path))
      throw ContentError(place, "there is no child " + path + " to remove");
  } else if (!child.is_object()) {
    throw ContentError(place, "the child " + path + " is neither a node nor false");
  } else if (children.contains(path) && !child.contains("use")) {
    Overlay(children[path], child, depth);
  } else {
    children[path] = Expand(child, depth);
  }
}

}  // namespace baker
