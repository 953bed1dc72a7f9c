#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Object.h"

namespace engine::gl {

/// Vertices and triangles on the graphics device.
class Geometry {
 public:
  Geometry() = default;
  explicit Geometry(const Mesh& mesh);

  /// Replaces the contents with the list's loose triangles.
  void Stream(const DrawList& list);
  /// `first` and `count` are in indices.
  void Draw(size_t first, size_t count) const;
  size_t Bytes() const { return bytes_; }

 private:
  template <class V>
  void Upload(std::span<const V> vertices, std::span<const uint32_t> indices, GLenum usage);

  VertexArrayName array_;
  BufferName vertices_;
  BufferName indices_;
  size_t bytes_ = 0;
};

}  // namespace engine::gl
