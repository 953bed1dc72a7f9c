#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace engine {

class Node;

/// A tree of nodes and components as data, which docs/templates.md describes.
class Template {
 public:
  /// Builds the nodes of the named model below `parent`, which is inactive; false when it fails.
  using ModelBuilder = std::function<bool(const std::string& model, Node& parent)>;

  /// `root` is a node as the baker writes it.
  explicit Template(nlohmann::ordered_json root);

  const std::string& Name() const { return name_; }

  /// A new instance named with "(Clone)", with the template's placement as its local one. Null,
  /// with a line in the log, when the data is faulty.
  Node* Instantiate(Node* parent = nullptr) const;
  /// Makes the root's children the scene's top level: this is how a start scene is opened. All of
  /// them stand before the first component is created.
  bool InstantiateAsScene() const;

  /// Builds and drops an instance without creating a component; answers with the first fault.
  std::optional<std::string> FindFault() const;

  static void SetModelBuilder(ModelBuilder builder);

 private:
  std::shared_ptr<const nlohmann::ordered_json> root_;
  std::string name_;
};

}  // namespace engine
