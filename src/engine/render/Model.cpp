/*
 * Loads glTF models, keeps them per scene and builds node trees from them. Reading has two parts:
 * ReadShared parses the file and may run on another thread, while Finish finds the pictures and
 * logs errors on the thread that called Load. ReadAhead starts the first part early and Load picks
 * up its result. Without a scene, each Load reads the file anew.
 */
#include "engine/render/Model.h"

#include <future>

#include "engine/assets/AssetFolder.h"
#include "engine/base/Files.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gltf/GltfReader.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// A model read on another core, short of its pictures; or what was wrong with its file.
struct Reading {
  std::shared_ptr<Model> model;
  std::vector<GltfImage> images;
  std::string error;
};

struct LoadedModels {
  std::map<std::string, std::shared_ptr<const Model>> byFile;
  // Destroying the future of a reading that was not picked up waits for its thread to end, as
  // futures from std::async do.
  std::map<std::string, std::future<Reading>> ahead;
};

Reading ReadShared(const std::string& file) {
  Reading reading;
  try {
    const auto bytes = ReadFile(file);
    if (!bytes) throw ModelError("cannot be read");
    reading.model = std::make_shared<Model>(ReadGltf(*bytes, reading.images));
  } catch (const ModelError& error) {
    reading.error = error.what();
  }
  return reading;
}

std::shared_ptr<const Model> Finish(const std::string& file, Reading reading) {
  try {
    if (!reading.model) throw ModelError(reading.error);
    FindGltfImages(reading.images);
    return std::move(reading.model);
  } catch (const ModelError& error) {
    LogError("{}: {}", file, error.what());
    return nullptr;
  }
}

std::shared_ptr<const Model> Read(const std::string& file) {
  return Finish(file, ReadShared(file));
}

std::string FileOf(std::string_view name) {
  return AssetFolder() / "Models" / (std::string(name) + ".glb");
}

void AddRenderer(const ModelNode& source, Node& node, const std::vector<Node*>& instances) {
  Renderer* renderer = nullptr;
  if (source.joints.empty()) {
    renderer = node.Add<MeshRenderer>();
  } else {
    auto* skinned = node.Add<SkinnedMeshRenderer>();
    // The bones keep the order of the joints, as SkinnedMeshRenderer::Pose pairs bones[i] with
    // bindPoses[i].
    for (int joint : source.joints) skinned->bones.emplace_back(instances[joint]);
    renderer = skinned;
  }
  renderer->mesh = source.mesh;
  renderer->materials = {source.material};
}

}  // namespace

std::shared_ptr<const Model> Model::Load(std::string_view name) {
  const std::string file = FileOf(name);
  if (!Scene::Exists()) return Read(file);
  auto& loaded = Scene::Current().Service<LoadedModels>();
  // This makes a null entry, which stays when the load fails, so the next Load reads the file
  // again. The reference holds while other entries are added, as map elements do not move.
  auto& model = loaded.byFile[file];
  if (model) return model;
  if (const auto ahead = loaded.ahead.find(file); ahead != loaded.ahead.end()) {
    // Waits until the reading is done. A future gives its value once, hence the erase.
    model = Finish(file, ahead->second.get());
    loaded.ahead.erase(ahead);
  } else {
    model = Read(file);
  }
  return model;
}

void Model::ReadAhead(std::string_view name) {
  const std::string file = FileOf(name);
  auto& loaded = Scene::Current().Service<LoadedModels>();
  if (loaded.byFile.contains(file) || loaded.ahead.contains(file)) return;
  loaded.ahead.emplace(file, std::async(std::launch::async, ReadShared, file));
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
  // A second pass, since a joint may be a node that comes later in the list than the mesh it
  // moves.
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].mesh) AddRenderer(nodes[i], *instances[i], instances);
  }
}

MaterialPtr Model::FindMaterial(std::string_view name) const {
  const auto found = materials.find(name);
  return found == materials.end() ? nullptr : found->second;
}

MeshPtr Model::FindMesh(std::string_view nodeName) const {
  // The first node of that name decides, even if it has no mesh and a later one has.
  const auto found = std::ranges::find(nodes, nodeName, &ModelNode::name);
  return found == nodes.end() ? nullptr : found->mesh;
}

}  // namespace engine
