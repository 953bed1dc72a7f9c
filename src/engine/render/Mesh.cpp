/*
 * Builds the quad and the box from turned copies of one face, at their first use, and moves
 * vertices by weighted joints on the CPU. Share comes last when a mesh is built, since it hands
 * out a const mesh.
 */
#include "engine/render/Mesh.h"

namespace engine {
namespace {

/// Adds the unit quad, moved `depth` towards the viewer and then turned.
void AddFace(Mesh& mesh, Quat turn, float depth) {
  // The indices count on from the vertices already there: the box's second face starts at 4 and
  // adds 4, 5, 6, 4, 6, 7.
  const auto first = uint32_t(mesh.vertices.size());
  for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    mesh.vertices.push_back({turn * Vec3(uv - 0.5f, -depth), turn * Vec3(0, 0, -1), uv});
  }
  for (uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

}  // namespace

MeshPtr Mesh::Share(Mesh mesh) {
  // A mesh copied from another brings that one's bounds along, and Add would then extend those.
  mesh.bounds = {};
  for (const MeshVertex& vertex : mesh.vertices) mesh.bounds.Add(vertex.position);
  return std::make_shared<const Mesh>(std::move(mesh));
}

const MeshPtr& Mesh::Quad() {
  static const MeshPtr quad = [] {
    Mesh mesh{"Quad"};
    AddFace(mesh, kNoRotation, 0);
    return Share(std::move(mesh));
  }();
  return quad;
}

const MeshPtr& Mesh::Box() {
  static const MeshPtr box = [] {
    Mesh mesh{"Box"};
    for (float yaw : {0, 90, 180, 270}) AddFace(mesh, FromEuler({0, yaw, 0}), 0.5f);
    for (float pitch : {90, -90}) AddFace(mesh, FromEuler({pitch, 0, 0}), 0.5f);
    return Share(std::move(mesh));
  }();
  return box;
}

MeshVertex SkinVertex(const MeshVertex& vertex, std::span<const Mat4> joints) {
  Vec3 position(0), normal(0);
  for (int i = 0; i < 4; ++i) {
    // Joints without weight are not looked up, so their indices need not lie within the span.
    if (vertex.weights[i] <= 0) continue;
    const Mat4& joint = joints[vertex.joints[i]];
    const auto turned = [&](Vec3 v) {
      return Vec3(joint[0]) * v.x + Vec3(joint[1]) * v.y + Vec3(joint[2]) * v.z;
    };
    position += (turned(vertex.position) + Vec3(joint[3])) * vertex.weights[i];
    normal += turned(vertex.normal) * vertex.weights[i];
  }
  const float length = glm::length(normal);
  return {position, length > 0 ? normal / length : vertex.normal, vertex.uv, vertex.color};
}

}  // namespace engine
