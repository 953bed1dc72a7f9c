/*
 * Translates between nodes and textual paths. Numbers count siblings of the same name from 0, and
 * both directions share NumberedName, so a path from UniquePath can be found again.
 */
#include "playtest/NodePaths.h"

#include <ranges>

#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"

using engine::Node;

namespace {

/// The node and its siblings of the same name, in order.
std::vector<Node*> Namesakes(const Node& node) {
  // A node without a parent has the scene's other top-level nodes as its siblings.
  auto siblings = node.Parent() ? node.Parent()->Children() : engine::Scene::Current().TopLevel();
  std::erase_if(siblings, [&](const Node* sibling) { return sibling->Name() != node.Name(); });
  return siblings;
}

std::string NumberedName(const Node& node) {
  const std::vector<Node*> namesakes = Namesakes(node);
  return fmt::format("{}[{}]", node.Name(),
                     std::ranges::find(namesakes, &node) - namesakes.begin());
}

bool IsCalled(const Node& node, const std::string& name) {
  // The prefix test spares gathering the siblings for names that cannot match.
  return name == node.Name() || (name.starts_with(node.Name()) && name == NumberedName(node));
}

bool PathEndsWith(const Node* node, const std::vector<std::string>& names) {
  // Compares from the last name upwards; running out of parents first means no match.
  for (const std::string& name : std::views::reverse(names)) {
    if (!node || !IsCalled(*node, name)) return false;
    node = node->Parent();
  }
  return true;
}

}  // namespace

Node* FindByPathEnd(const std::string& path) {
  const std::vector<std::string> names = engine::Split(path, '/');
  // The second pass covers active nodes again, but they have already failed to match.
  for (engine::Search search : {engine::Search::Active, engine::Search::All}) {
    for (Node* node : engine::Scene::Current().Nodes(search)) {
      if (PathEndsWith(node, names)) return node;
    }
  }
  return nullptr;
}

std::string UniquePath(const Node& node) {
  const std::string name = Namesakes(node).size() > 1 ? NumberedName(node) : node.Name();
  return node.Parent() ? UniquePath(*node.Parent()) + "/" + name : name;
}
