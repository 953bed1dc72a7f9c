#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/Resources.h"

namespace engine {

inline constexpr size_t kMaxJoints = 48;

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 0, -1};
  /// (0, 0) is the texture's bottom left corner.
  Vec2 uv{0};
  Color32 color{255, 255, 255, 255};
  glm::u8vec4 joints{0};
  /// They add up to one.
  Vec4 weights{1, 0, 0, 0};
};

/// It has a single frame, which is reached at the weight 100.
struct BlendShape {
  /// How far each vertex moves at full weight.
  std::vector<Vec3> offsets;
};

/// Triangles whose front is where their corners run anticlockwise. A shared mesh never changes.
struct Mesh {
  /// Works out `bounds`.
  static MeshPtr Share(Mesh mesh);
  /// In data, "Quad", "Box" or the mesh of a model's node, such as "props/Hanger:Hook".
  static MeshPtr FromField(const nlohmann::ordered_json& value);
  /// One unit wide and high about the origin, facing the viewer (-z).
  static const MeshPtr& Quad();
  /// The unit cube about the origin.
  static const MeshPtr& Box();

  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  /// For each joint, from the mesh's space to the joint's at rest. Empty when not skinned.
  std::vector<Mat4> bindPoses;
  std::vector<BlendShape> blendShapes;
  Bounds bounds;
};

/// `vertex` moved by the weighted `joints`, which take the mesh's space to the space wanted.
MeshVertex SkinVertex(const MeshVertex& vertex, std::span<const Mat4> joints);

}  // namespace engine
