#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color32 color{255, 255, 255, 255};
};

/// How loose triangles look: unlit and two-sided, the texture times the vertex colour.
struct DrawStyle {
  /// White when null.
  TexturePtr texture;
  /// Alpha or Additive. Triangles that turn out to be opaque are drawn without blending.
  Blend blend = Blend::Alpha;
  /// Optional; it gives the shader and its properties, such as the spotlight's.
  MaterialPtr material;
};

/// Where a camera looks from, and onto how many pixels.
struct View {
  Mat4 worldToCamera{1};
  /// To OpenGL's clip space.
  Mat4 projection{1};
  IVec2 size{1};
  /// One bit for each layer that is seen.
  uint32_t layers = ~0u;
};

/// What one camera draws in one frame, in the order added. Neighbouring triangles of one style and
/// clip become one batch.
class DrawList {
 public:
  struct Command {
    TexturePtr texture;
    MaterialPtr material;
    Blend blend = Blend::Alpha;
    /// In fractions of the view.
    Rect clip;
    Mat4 toWorld{1};
    bool depthTest = false;
    /// The texture is shown at under half its size.
    bool shrunk = false;
    /// No vertex colour lets anything through.
    bool solid = false;
    /// Either a mesh with a range of `Joints()`, or none and a range of `Indices()`.
    MeshPtr mesh;
    uint32_t first = 0;
    uint32_t count = 0;
  };

  explicit DrawList(const View& view);

  const View& GetView() const { return view_; }
  bool Sees(int layer) const { return view_.layers >> layer & 1; }

  /// Three `indices` into `vertices` for each triangle. What lies outside the clip is dropped here.
  void AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                    const DrawStyle& style, const Mat4& toWorld = Mat4(1));
  /// Four `vertices` for each quad, in order around it.
  void AddQuads(std::span<const Vertex> vertices, const DrawStyle& style,
                const Mat4& toWorld = Mat4(1));
  void AddMesh(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& toWorld);
  /// `joints` take the mesh's space to world space, one for each of its bind poses.
  void AddSkinnedMesh(const MeshPtr& mesh, const MaterialPtr& material,
                      std::span<const Mat4> joints);

  /// Until the matching `PopClip`, everything is also cut to the upright box on screen that holds
  /// `rect`.
  void PushClip(const Rect& rect, const Mat4& toWorld);
  void PopClip();
  /// While on, as it is at first, nearer meshes hide what is added. A canvas turns it off for its
  /// subtree, where only the order counts.
  void SetDepthTest(bool on) { depthTest_ = on; }

  std::span<const Command> Commands() const { return commands_; }
  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const uint32_t> Indices() const { return indices_; }
  std::span<const Mat4> Joints() const { return joints_; }

 private:
  /// The upright box around `bounds` in fractions of the view.
  Rect Project(const Bounds& bounds, const Mat4& toWorld) const;
  bool IsShrunk(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                const Texture& texture, const Mat4& toWorld) const;
  void AddMeshCommand(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& toWorld);

  View view_;
  Mat4 worldToClip_;
  bool depthTest_ = true;
  std::vector<Rect> clips_;
  std::vector<Command> commands_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Mat4> joints_;
};

}  // namespace engine
