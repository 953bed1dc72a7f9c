/*
 * Builds node trees from JSON. An Assembly creates an inactive root and walks the data depth
 * first: Build configures a node, lets the model builder fill it, adds components and descends
 * into the children. Field values are queued on the way and read when the tree is complete. A
 * FieldError during this becomes the fault text and destroys the half-built tree. The Template
 * methods differ in what they do with the outcome: activate it, dissolve its root into the scene,
 * or drop it.
 */
#include "engine/scene/Template.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

Template::ModelBuilder modelBuilder;

// An absent key gives nullopt; a value that cannot be read throws with the key put in front, so
// that the text names the place.
template <class T>
std::optional<T> Member(const Json& data, const char* key) {
  const auto found = data.find(key);
  if (found == data.end()) return std::nullopt;
  try {
    return Fields::ReadValue<T>(*found);
  } catch (const FieldError& error) {
    throw FieldError(fmt::format("{}: {}", key, error.what()));
  }
}

// Answers a missing key with a static null, so that callers can loop over the result without a
// test: iterating null yields nothing.
const Json& Part(const Json& data, const char* key) {
  static const Json kNothing;
  const auto found = data.find(key);
  return found == data.end() ? kNothing : *found;
}

RectLayout ReadLayout(const Json& rect) {
  RectLayout layout;
  layout.anchorMin = Member<Vec2>(rect, "anchorMin").value_or(layout.anchorMin);
  layout.anchorMax = Member<Vec2>(rect, "anchorMax").value_or(layout.anchorMax);
  layout.pivot = Member<Vec2>(rect, "pivot").value_or(layout.pivot);
  layout.anchoredPosition = Member<Vec2>(rect, "at").value_or(layout.anchoredPosition);
  layout.sizeDelta = Member<Vec2>(rect, "size").value_or(layout.sizeDelta);
  return layout;
}

/// One instance in the making. Its root stays inactive, so that no component is created yet.
class Assembly {
 public:
  Assembly(const Json& data, const std::string& name, Node* parent)
      : root_(Node::Create(name + "(Clone)", parent)) {
    root_->SetActive(false);
    root_->SetLayer(kDefaultLayer);
    try {
      Build(data, *root_);
      // Fields come last, because they may refer to any node or component.
      for (const Pending& pending : pending_) ReadFields(pending);
    } catch (const FieldError& error) {
      const Json& place = Part(*at_, "place");
      fault_ = fmt::format("{}: {}: {}", place.is_string() ? place.get<std::string>() : name,
                           atNode_->Path(), error.what());
      // Goes last, since the text above needs the node's path.
      root_->DestroyNow();
    }
  }

  /// Null after a fault.
  Node* Root() const { return root_; }
  const std::optional<std::string>& Fault() const { return fault_; }
  bool StartsActive() const { return startsActive_; }

 private:
  struct Pending {
    const Json* data;
    Component* component;
    const Json* fields;
  };

  void Build(const Json& data, Node& node) {
    at_ = &data;
    atNode_ = &node;
    // Before the model, so that the layer passed on to the model's nodes is already the configured
    // one.
    Configure(data, node);
    const auto model = Member<std::string>(data, "model");
    if (model) {
      ExpectField(modelBuilder && modelBuilder(*model, node), "a known model", *model);
      node.SetSubtreeLayer(node.Layer());
    }
    for (const auto& [type, fields] : Part(data, "components").items()) {
      const auto factory = FindComponentFactory(type);
      ExpectField(factory, "a registered component", type);
      // A component that the model brought along is configured in place instead of being added
      // twice.
      Component* ofModel = node.Components().empty() ? nullptr : node.Get(type);
      pending_.push_back({&data, ofModel ? ofModel : node.Add(factory), &fields});
    }
    // Taken before the loop adds nodes, so a child can merge with one of the model's nodes but not
    // with a sibling created here: two new children named "a" become two nodes.
    const std::vector<Node*> ofModel = node.Children();
    for (const Json& child : Part(data, "children")) {
      at_ = &child;
      // Until the child's own node exists, a fault is reported at its parent's path.
      atNode_ = &node;
      const std::string name = Member<std::string>(child, "name").value_or("");
      const auto same = std::ranges::find(ofModel, name, &Node::Name);
      ExpectField(same != ofModel.end() || !child.contains("existing"), "an existing child", name);
      Build(child, same != ofModel.end() ? **same : *Node::Create(name, &node));
    }
  }

  void Configure(const Json& data, Node& node) {
    if (const auto active = Member<bool>(data, "active")) {
      // Activating the root now would create components in the middle of the build, so its setting
      // is kept for Instantiate.
      if (&node == root_) {
        startsActive_ = *active;
      } else {
        node.SetActive(*active);
      }
    }
    if (const auto name = Member<std::string>(data, "layer")) {
      const auto layer = LayerNamed(*name);
      ExpectField(layer.has_value(), "a layer's name", *name);
      node.SetSubtreeLayer(*layer);
    }
    if (const auto tag = Member<std::string>(data, "tag")) node.SetTag(*tag);
    if (const auto position = Member<Vec3>(data, "position")) node.SetLocalPosition(*position);
    if (const auto rotation = Member<Vec3>(data, "rotation")) node.SetLocalEuler(*rotation);
    if (const auto scale = Member<Vec3>(data, "scale")) node.SetLocalScale(*scale);
    // After the position, because the layout sets x and y anew; of "position", z remains.
    if (data.contains("rect")) node.AddRect()->SetLayout(ReadLayout(data["rect"]));
  }

  void ReadFields(const Pending& pending) {
    at_ = pending.data;
    atNode_ = pending.component->GetNode();
    bool enabled = pending.component->IsEnabled();
    try {
      Fields(*pending.component).Add("enabled", enabled).Read(*pending.fields, {atNode_, root_});
    } catch (const FieldError& error) {
      throw FieldError(pending.component->TypeName() + ": " + error.what());
    }
    pending.component->SetEnabled(enabled);
  }

  Handle<Node> root_;
  bool startsActive_ = true;
  std::vector<Pending> pending_;
  std::optional<std::string> fault_;
  /// What is being read, for the fault's text.
  const Json* at_ = nullptr;
  Node* atNode_ = nullptr;
};

}  // namespace

Template::Template(Json root) : root_(std::make_shared<const Json>(std::move(root))) {
  // Without a string here the name stays empty, and instances are called "(Clone)".
  if (const Json& name = Part(*root_, "name"); name.is_string()) name_ = name;
}

Node* Template::Instantiate(Node* parent) const {
  const Assembly assembly(*root_, name_, parent);
  if (assembly.Fault()) {
    LogError("{}", *assembly.Fault());
    return nullptr;
  }
  assembly.Root()->SetActive(assembly.StartsActive());
  return assembly.Root();
}

bool Template::InstantiateAsScene() const {
  const Assembly assembly(*root_, name_, nullptr);
  if (assembly.Fault()) {
    LogError("{}", *assembly.Fault());
    return false;
  }
  assembly.Root()->Dissolve();
  return true;
}

std::optional<std::string> Template::FindFault() const {
  const Assembly assembly(*root_, name_, nullptr);
  if (assembly.Root()) assembly.Root()->DestroyNow();
  return assembly.Fault();
}

void Template::SetModelBuilder(ModelBuilder builder) { modelBuilder = std::move(builder); }

}  // namespace engine
