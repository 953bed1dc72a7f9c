#pragma once

#include <map>

#include "engine/render/Graphics.h"
#include "engine/render/gl/Copies.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureCopy.h"

namespace engine::gl {

/// Turns passes into OpenGL calls, and keeps the programs, textures and meshes that they use.
class PassRunner {
 public:
  /// Draws into the bound framebuffer, which is `size` pixels large.
  void Run(const Pass& pass, IVec2 size);

  TextureCopy& CopyOf(const TexturePtr& texture) { return textures_.Of(texture); }
  /// Once a frame: frees what is no longer drawn, and without `keepIdle` also what the last
  /// frame did not draw.
  void Sweep(bool keepIdle = true);

 private:
  void DecodeNewTextures(const DrawList& list) const;
  void Draw(const DrawList& list, const DrawList::Command& command);
  void UseDepth(const DrawList::Command& command);

  std::map<ProgramFeatures, Program> programs_;
  Copies<Texture, TextureCopy> textures_{size_t(24) << 20};
  Copies<const Mesh, Geometry> meshes_{size_t(6) << 20};
  Geometry triangles_;
  /// Depth is cleared only by a pass that writes it, and tested only from then on.
  bool depthInUse_ = false;
};

}  // namespace engine::gl
