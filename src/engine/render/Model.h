#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Resources.h"

namespace engine {

class Node;

struct ModelNode {
  std::string name;
  /// An earlier index of `Model::nodes`, or -1 for a root.
  int parent = -1;
  bool active = true;
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  MeshPtr mesh;
  MaterialPtr material;
  /// Indices of `Model::nodes`, one for each of the mesh's joints.
  std::vector<int> joints;
};

/// The keys of one property of one node, in the engine's space.
struct ModelChannel {
  enum class Property { Position, Rotation, Scale };

  /// An index of `Model::nodes`.
  int node = 0;
  Property property = Property::Position;
  /// Each value holds until the next key; otherwise values are interpolated.
  bool stepped = false;
  /// Seconds, ascending, never empty.
  std::vector<float> times;
  /// One for each time: (x, y, z, 0), or a rotation's (x, y, z, w).
  std::vector<Vec4> values;
};

struct ModelClip {
  std::string name;
  bool loop = false;
  std::vector<ModelChannel> channels;
};

/// The contents of a glTF file. Its instances share its meshes and materials.
struct Model {
  /// "pieces/Bra_3" is Models/pieces/Bra_3.glb in the asset folder; a scene loads it once. Null,
  /// with its path in the log, when it is missing or faulty.
  static std::shared_ptr<const Model> Load(std::string_view name);
  /// Starts reading the model on another core, for a scene that will soon load it; that load then
  /// waits for the reading instead of doing it. A scene reads a model once either way.
  static void ReadAhead(std::string_view name);

  /// Makes the model's roots the last children of `parent`.
  void Instantiate(Node& parent) const;

  /// Null when there is none.
  MaterialPtr FindMaterial(std::string_view name) const;
  MeshPtr FindMesh(std::string_view nodeName) const;

  /// Depth first.
  std::vector<ModelNode> nodes;
  std::map<std::string, MaterialPtr, std::less<>> materials;
  std::vector<ModelClip> clips;
};

}  // namespace engine
