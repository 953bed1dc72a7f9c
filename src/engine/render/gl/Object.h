/*
 * Generates an OpenGL name on construction and deletes it on destruction; a name can be moved but
 * not copied.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine::gl {

/// Owns one OpenGL name.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
 public:
  Object() { Generate(1, &name_); }
  // The source is left with 0, which OpenGL ignores when deleting.
  Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Object& operator=(Object&& other) noexcept {
    // The old name passes to `other`, whose destructor deletes it.
    std::swap(name_, other.name_);
    return *this;
  }
  ~Object() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using BufferName = Object<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Object<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Object<glGenTextures, glDeleteTextures>;
using VertexArrayName = Object<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace engine::gl
