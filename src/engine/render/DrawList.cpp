/*
 * Collects what a camera draws as commands that refer to meshes or to ranges in shared arrays. The
 * add calls project an item's bounds onto the view and drop it if it misses the clip on top of the
 * stack; what remains is recorded with the current clip and depth setting. Commands keep the order
 * of the calls, and loose triangles without a material join the last command if its state matches.
 * Clips and SetDepthTest therefore affect later additions, not earlier ones.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr Rect kWholeView{{0, 0}, {1, 1}};

/// Beyond this many texels to a pixel, each way, bilinear filtering starts to skip texels.
constexpr float kMostTexelsPerPixel = 2.2f;

float TwiceArea(Vec2 a, Vec2 b, Vec2 c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

}  // namespace

DrawList::DrawList(const View& view)
    : view_(view), worldToClip_(view.projection * view.worldToCamera), clips_{kWholeView} {}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                            const DrawStyle& style, const Mat4& toWorld) {
  if (indices.size() < 3 || (style.material && style.material->shader == Shader::Hidden)) return;
  Bounds bounds;
  bool solid = true;
  for (const Vertex& vertex : vertices) {
    bounds.Add(vertex.position);
    solid &= vertex.color.a == 255;
  }
  if (Project(bounds, toWorld).Intersect(clips_.back()).Empty()) return;

  // A material's shader works in the caller's own space; all else is batched in world space.
  Command command{.texture = style.texture,
                  .material = style.material,
                  .blend = style.blend,
                  .clip = clips_.back(),
                  .toWorld = style.material ? toWorld : Mat4(1),
                  .depthTest = depthTest_,
                  .shrunk = style.texture && IsShrunk(vertices, indices, *style.texture, toWorld),
                  .solid = solid,
                  .first = uint32_t(indices_.size()),
                  .count = uint32_t(indices.size())};
  // The caller's indices count from its own first vertex; adding the number of vertices already
  // stored makes them fit the shared array.
  const auto base = uint32_t(vertices_.size());
  for (uint32_t index : indices) indices_.push_back(base + index);
  for (Vertex vertex : vertices) {
    if (!style.material) vertex.position = MultiplyPoint(toWorld, vertex.position);
    vertices_.push_back(vertex);
  }

  // Leaves out `toWorld`, which is the identity for triangles without a material, and `solid`,
  // which a merged batch keeps only if all its parts have it.
  const auto state = [](const Command& c) {
    return std::tie(c.texture, c.material, c.blend, c.clip, c.depthTest, c.shrunk, c.mesh);
  };
  if (!style.material && !commands_.empty() && state(commands_.back()) == state(command)) {
    // The last command's indices end where the new ones start, so a larger count covers both.
    commands_.back().count += command.count;
    commands_.back().solid &= solid;
  } else {
    commands_.push_back(std::move(command));
  }
}

void DrawList::AddQuads(std::span<const Vertex> vertices, const DrawStyle& style,
                        const Mat4& toWorld) {
  static std::vector<uint32_t> pattern;
  const size_t count = vertices.size() / 4 * 6;
  // The pattern is kept between calls and grows when one needs more. Its second quad adds 4, 5, 6,
  // 4, 6, 7.
  for (uint32_t quad = pattern.size() / 6; pattern.size() < count; ++quad) {
    for (uint32_t corner : {0, 1, 2, 0, 2, 3}) pattern.push_back(quad * 4 + corner);
  }
  AddTriangles(vertices, std::span(pattern).first(count), style, toWorld);
}

void DrawList::AddMesh(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& toWorld) {
  if (!mesh || !material || material->shader == Shader::Hidden) return;
  if (Project(mesh->bounds, toWorld).Intersect(clips_.back()).Empty()) return;
  AddMeshCommand(mesh, material, toWorld);
}

void DrawList::AddSkinnedMesh(const MeshPtr& mesh, const MaterialPtr& material,
                              std::span<const Mat4> joints) {
  if (!mesh || !material || material->shader == Shader::Hidden) return;
  Require(joints.size() == mesh->bindPoses.size() && joints.size() <= kMaxJoints,
          "a skinned mesh is drawn with one matrix for each of its joints");
  Bounds reach;
  // The whole mesh's box goes through each joint, which may overstate the reach but needs no look
  // at single vertices.
  for (const Mat4& joint : joints) reach.Add(mesh->bounds.Transformed(joint));
  if (Project(reach, Mat4(1)).Intersect(clips_.back()).Empty()) return;
  AddMeshCommand(mesh, material, Mat4(1));
  // Set before the joints are appended, so it marks where this mesh's range begins.
  commands_.back().first = joints_.size();
  commands_.back().count = joints.size();
  joints_.insert(joints_.end(), joints.begin(), joints.end());
}

void DrawList::AddMeshCommand(const MeshPtr& mesh, const MaterialPtr& material,
                              const Mat4& toWorld) {
  const bool backdrop = material->shader == Shader::Backdrop;
  commands_.push_back({.texture = material->GetTexture(),
                       .material = material,
                       .blend = backdrop ? Blend::Alpha : material->blend,
                       .clip = clips_.back(),
                       .toWorld = toWorld,
                       // A solid body hides its own far side even inside a canvas.
                       .depthTest = !backdrop && (depthTest_ || IsOpaque(material->blend)),
                       .shrunk = !backdrop,
                       .solid = backdrop && material->GetColor().a >= 1,
                       .mesh = mesh});
}

void DrawList::PushClip(const Rect& rect, const Mat4& toWorld) {
  const Rect clip = Project({Vec3(rect.min, 0), Vec3(rect.Max(), 0)}, toWorld);
  // Cut to the enclosing clip, so the top of the stack alone holds the effect of all nested ones.
  clips_.push_back(clip.Intersect(clips_.back()));
}

void DrawList::PopClip() {
  // The whole view at the bottom must stay, since the add calls read the top without checking.
  Require(clips_.size() > 1, "PopClip without PushClip");
  clips_.pop_back();
}

Rect DrawList::Project(const Bounds& bounds, const Mat4& toWorld) const {
  if (bounds.Empty()) return {};
  const Mat4 toClip = worldToClip_ * toWorld;
  Bounds seen;
  // A 1 in this element marks an orthographic projection, where w stays 1 and no division is
  // needed.
  if (const bool parallel = view_.projection[3][3] == 1; parallel) {
    seen = bounds.Transformed(toClip);
  } else {
    int behind = 0;
    // How many corners lie beyond the left, right, bottom and top of the view.
    glm::ivec4 beyond(0);
    for (int i = 0; i < 8; ++i) {
      // The bits of `i` choose the corner: 5 is binary 101, so x and z come from `max` and y from
      // `min`.
      const Vec3 corner = glm::mix(bounds.min, bounds.max, Vec3(i & 1, i >> 1 & 1, i >> 2));
      const Vec4 point = toClip * Vec4(corner, 1);
      if (point.w > 0) seen.Add(Vec3(point) / point.w);
      behind += point.w <= 0;
      beyond +=
          glm::ivec4(glm::greaterThan(Vec4(-point.x, point.x, -point.y, point.y), Vec4(point.w)));
    }
    // Eight corners past the same edge put the box out of view. Comparing with w, not dividing by
    // it, keeps this valid for corners behind the camera.
    if (glm::any(glm::equal(beyond, glm::ivec4(8)))) return {};
    // A box that reaches partly behind the camera has no finite outline on screen, so the whole
    // view stands in for it.
    if (behind > 0) return behind == 8 ? Rect{} : kWholeView;
  }
  return {Vec2(seen.min) / 2.f + 0.5f, Vec2(seen.Size()) / 2.f};
}

// Judges by the first triangle alone. If twice its area is 10000 pixels, the limit is 48400: 90000
// texels count as shrunk and 40000 do not.
bool DrawList::IsShrunk(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                        const Texture& texture, const Mat4& toWorld) const {
  Vec2 pixels[3], texels[3];
  for (int i = 0; i < 3; ++i) {
    const Vertex& vertex = vertices[indices[i]];
    const Vec4 point = worldToClip_ * (toWorld * Vec4(vertex.position, 1));
    pixels[i] = Vec2(point) / point.w * Vec2(view_.size) / 2.f;
    texels[i] = vertex.uv * Vec2(texture.Size());
  }
  return TwiceArea(texels[0], texels[1], texels[2]) >
         TwiceArea(pixels[0], pixels[1], pixels[2]) * kMostTexelsPerPixel * kMostTexelsPerPixel;
}

}  // namespace engine
