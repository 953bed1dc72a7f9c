#include "engine/render/Model.h"

#include "engine/assets/AssetFolder.h"
#include "engine/base/Files.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gltf/GltfReader.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct LoadedModels {
  std::map<std::string, std::shared_ptr<const Model>> byFile;
};

std::shared_ptr<const Model> Read(const std::string& file) {
  try {
    const auto bytes = ReadFile(file);
    if (!bytes) throw ModelError("cannot be read");
    return std::make_shared<const Model>(ReadGltf(*bytes));
  } catch (const ModelError& error) {
    LogError("{}: {}", file, error.what());
    return nullptr;
  }
}

void AddRenderer(const ModelNode& source, Node& node, const std::vector<Node*>& instances) {
  Renderer* renderer = nullptr;
  if (source.joints.empty()) {
    renderer = node.Add<MeshRenderer>();
  } else {
    auto* skinned = node.Add<SkinnedMeshRenderer>();
    for (int joint : source.joints) skinned->bones.emplace_back(instances[joint]);
    renderer = skinned;
  }
  renderer->mesh = source.mesh;
  renderer->materials = {source.material};
}

}  // namespace

std::shared_ptr<const Model> Model::Load(std::string_view name) {
  const std::string file = AssetFolder() / "Models" / (std::string(name) + ".glb");
  if (!Scene::Exists()) return Read(file);
  auto& model = Scene::Current().Service<LoadedModels>().byFile[file];
  if (!model) model = Read(file);
  return model;
}

void Model::Instantiate(Node& parent) const {
  std::vector<Node*> instances;
  for (const ModelNode& source : nodes) {
    Node* node = Node::Create(source.name, source.parent < 0 ? &parent : instances[source.parent]);
    node->SetActive(source.active);
    node->SetLocalPosition(source.position);
    node->SetLocalRotation(source.rotation);
    node->SetLocalScale(source.scale);
    instances.push_back(node);
  }
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].mesh) AddRenderer(nodes[i], *instances[i], instances);
  }
}

MaterialPtr Model::FindMaterial(std::string_view name) const {
  const auto found = materials.find(name);
  return found == materials.end() ? nullptr : found->second;
}

MeshPtr Model::FindMesh(std::string_view nodeName) const {
  const auto found = std::ranges::find(nodes, nodeName, &ModelNode::name);
  return found == nodes.end() ? nullptr : found->mesh;
}

}  // namespace engine
