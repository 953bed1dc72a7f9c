#pragma once

#include <GLES3/gl3.h>

#include <compare>

namespace engine::gl {

/// Each combination is a program of its own, so that no pixel pays for what it does not use.
struct ProgramFeatures {
  bool textured = false;
  bool mipmapped = false;
  /// The texture's alpha is premultiplied, as a render target's is.
  bool premultiplied = false;
  bool skinned = false;
  bool lit = false;
  bool opaque = false;
  bool cutout = false;
  bool spotlight = false;

  auto operator<=>(const ProgramFeatures&) const = default;
};

/// A linked program with the places of its uniforms, which are -1 where a feature is off.
class Program {
 public:
  explicit Program(const ProgramFeatures& features);
  ~Program() { glDeleteProgram(name); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const GLuint name;
  const GLint toClip = glGetUniformLocation(name, "toClip");
  const GLint normalToCamera = glGetUniformLocation(name, "normalToCamera");
  const GLint jointRows = glGetUniformLocation(name, "jointRows");
  const GLint tint = glGetUniformLocation(name, "tint");
  const GLint finish = glGetUniformLocation(name, "finish");
  const GLint spot = glGetUniformLocation(name, "spot");
};

}  // namespace engine::gl
