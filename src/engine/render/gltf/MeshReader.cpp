/*
 * Converts a glTF mesh into the engine's Mesh, mirrored into its space. The positions set the
 * vertex count, against which the other attributes, the indices and the blend shapes are checked.
 * Skin data is written into vertices that already exist, so ReadVertices has to run first.
 */
#include "engine/render/gltf/MeshReader.h"

#include <glm/gtc/type_ptr.hpp>
#include <numeric>

#include "engine/render/Mesh.h"

namespace engine::gltf {
namespace {

using Attributes = std::map<std::string, int>;

/// One value for each of `count` vertices: `absent` where the file has none, or fewer components.
std::vector<Vec4> ReadAttribute(const tinygltf::Model& file, const Attributes& attributes,
                                const char* name, size_t count, Vec4 absent) {
  const auto found = attributes.find(name);
  if (found == attributes.end()) return std::vector(count, absent);
  // `absent` also fills missing components: a colour with only red, green and blue gets an alpha
  // of 1 from Vec4(1).
  std::vector<Vec4> values = ReadVectors(file, found->second, absent);
  Expect(values.size() == count, "a mesh's attributes differ in length");
  return values;
}

// The v coordinate is flipped, so 0.25 becomes 0.75. A missing normal is given in the file's space
// and ends up as (0, 0, -1) after mirroring.
std::vector<MeshVertex> ReadVertices(const tinygltf::Model& file, const Attributes& attributes) {
  Expect(attributes.contains("POSITION"), "a mesh has no positions");
  const auto positions = ReadVectors(file, attributes.at("POSITION"));
  const size_t count = positions.size();
  const auto normals = ReadAttribute(file, attributes, "NORMAL", count, {0, 0, 1, 0});
  const auto uvs = ReadAttribute(file, attributes, "TEXCOORD_0", count, Vec4(0));
  const auto colors = ReadAttribute(file, attributes, "COLOR_0", count, Vec4(1));
  std::vector<MeshVertex> vertices;
  vertices.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    vertices.push_back({Mirror(positions[i]), Mirror(normals[i]), Vec2(uvs[i].x, 1 - uvs[i].y),
                        Color::From(colors[i]).To32()});
  }
  return vertices;
}

// Without an index accessor, each three successive vertices form a triangle.
std::vector<uint32_t> ReadIndices(const tinygltf::Model& file, int accessor, size_t vertexCount) {
  std::vector<uint32_t> indices;
  if (accessor < 0) {
    indices.resize(vertexCount);
    std::iota(indices.begin(), indices.end(), 0);
  } else {
    for (float index : ReadNumbers(file, accessor, 1)) {
      Expect(index >= 0 && index < vertexCount, "a triangle names a missing vertex");
      indices.push_back(index);
    }
  }
  Expect(indices.size() % 3 == 0, "a mesh ends inside a triangle");
  return indices;
}

void ReadSkin(const tinygltf::Model& file, const tinygltf::Skin& skin, const Attributes& attributes,
              Mesh& mesh) {
  const size_t jointCount = skin.joints.size();
  Expect(jointCount > 0 && jointCount <= kMaxJoints, "a skin has no joints, or too many");
  // Identity matrices stand when the skin brings none of its own.
  mesh.bindPoses.assign(jointCount, Mat4(1));
  if (skin.inverseBindMatrices >= 0) {
    const std::vector<float> numbers = ReadNumbers(file, skin.inverseBindMatrices, 16);
    Expect(numbers.size() >= 16 * jointCount, "a skin lacks bind matrices");
    // This matrix scales by (1, 1, -1) and is its own inverse. Applied on both sides it carries a
    // bind matrix into the engine's space: a translation of 3 along z becomes -3.
    const Mat4 mirror = Compose(Vec3(0), kNoRotation, Mirror(Vec3(1)));
    for (size_t i = 0; i < jointCount; ++i) {
      mesh.bindPoses[i] = mirror * glm::make_mat4(&numbers[16 * i]) * mirror;
    }
  }

  const size_t count = mesh.vertices.size();
  const auto joints = ReadAttribute(file, attributes, "JOINTS_0", count, Vec4(0));
  const auto weights = ReadAttribute(file, attributes, "WEIGHTS_0", count, {1, 0, 0, 0});
  for (size_t i = 0; i < count; ++i) {
    // Clamping changes a vector with any component out of range, so equality checks all four
    // joints at once, including those whose weight is zero. With 3 joints, 0 to 2 pass.
    Expect(joints[i] == glm::clamp(joints[i], 0.f, jointCount - 1.f),
           "a vertex names a missing joint");
    mesh.vertices[i].joints = joints[i];
    const Vec4 shares = glm::clamp(weights[i], 0.f, 1.f);
    // Weights are scaled to add up to 1: (0.5, 0.25, 0, 0) becomes (2/3, 1/3, 0, 0). If all are
    // zero, the vertex keeps the weights it was constructed with, which avoids dividing by zero.
    if (const float total = glm::dot(shares, Vec4(1)); total > 0) {
      mesh.vertices[i].weights = shares / total;
    }
  }
}

}  // namespace

MeshPtr ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source,
                 const tinygltf::Skin* skin) {
  Expect(source.primitives.size() == 1, "a mesh does not have exactly one primitive");
  const tinygltf::Primitive& primitive = source.primitives[0];
  Expect(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");

  Mesh mesh{source.name, ReadVertices(file, primitive.attributes)};
  mesh.indices = ReadIndices(file, primitive.indices, mesh.vertices.size());
  if (skin) ReadSkin(file, *skin, primitive.attributes, mesh);
  for (const Attributes& target : primitive.targets) {
    BlendShape& shape = mesh.blendShapes.emplace_back();
    // A target without positions yields zero offsets, so every shape has one offset per vertex and
    // keeps its place in the file's order.
    for (Vec4 offset : ReadAttribute(file, target, "POSITION", mesh.vertices.size(), Vec4(0))) {
      shape.offsets.push_back(Mirror(offset));
    }
  }
  return Mesh::Share(std::move(mesh));
}

}  // namespace engine::gltf
