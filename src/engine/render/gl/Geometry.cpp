/*
 * Uploads vertices and indices into buffers tied to one vertex array, and draws ranges of them. A
 * mesh is uploaded with normals, joints and weights, while Stream refills the buffers with a
 * list's loose triangles and describes only position, uv and colour.
 */
#include "engine/render/gl/Geometry.h"

#include <cstddef>

namespace engine::gl {
namespace {

/// As the vertex shader declares them.
enum Attribute { kPosition, kUv, kColor, kNormal, kJoints, kWeights };

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class V>
void Describe(Attribute attribute, int components, GLenum type, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Only colour is normalised: a byte of 255 reaches the shader as 1.0, while a joint index of 2
  // stays 2.0.
  glVertexAttribPointer(attribute, components, type, attribute == kColor, sizeof(V),
                        BufferOffset(offset));
}

}  // namespace

template <class V>
void Geometry::Upload(std::span<const V> vertices, std::span<const uint32_t> indices,
                      GLenum usage) {
  bytes_ = vertices.size_bytes() + indices.size_bytes();
  // Bound first, because the vertex array records the index buffer and the attribute layout set
  // below.
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
  Describe<V>(kPosition, 3, GL_FLOAT, offsetof(V, position));
  Describe<V>(kUv, 2, GL_FLOAT, offsetof(V, uv));
  Describe<V>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(V, color));
}

Geometry::Geometry(const Mesh& mesh) {
  Upload<MeshVertex>(mesh.vertices, mesh.indices, GL_STATIC_DRAW);
  Describe<MeshVertex>(kNormal, 3, GL_FLOAT, offsetof(MeshVertex, normal));
  Describe<MeshVertex>(kJoints, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, joints));
  Describe<MeshVertex>(kWeights, 4, GL_FLOAT, offsetof(MeshVertex, weights));
}

void Geometry::Stream(const DrawList& list) {
  Upload(list.Vertices(), list.Indices(), GL_STREAM_DRAW);
}

void Geometry::Draw(size_t first, size_t count) const {
  glBindVertexArray(array_);
  // The offset is in bytes: index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(first * sizeof(uint32_t)));
}

}  // namespace engine::gl
