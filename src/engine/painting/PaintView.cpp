#include "engine/painting/PaintView.h"

#include <array>

#include "engine/base/Crew.h"
#include "engine/painting/Chart.h"
#include "engine/painting/Paintable.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

using Point = PaintView::Point;
using Surface = PaintView::Surface;

/// Paint fades out between these two sines of the angle past the outline. It reaches a little way
/// round, so that painting the front and then the back leaves no bare strip down the side.
constexpr float kFullyExposed = 0.05f;
constexpr float kOutOfReach = 0.3f;

/// Cloth less than this far behind other cloth, as in a fold or under a hem, still takes paint.
constexpr float kLayerDepth = 0.45f;
constexpr IVec2 kDepthCells{96, 96};
/// Enough that posing them on several threads saves more time than handing them out costs.
constexpr size_t kVerticesWorthSharing = 256;

std::array<Point, 3> Corners(const Surface& surface, size_t triangle) {
  const uint32_t* index = &surface.mesh->indices[3 * triangle];
  return {surface.points[index[0]], surface.points[index[1]], surface.points[index[2]]};
}

bool IsOutOfView(const Node& node, const Bounds& world) {
  // Also out of view: what is flattened, and a page that only touches its mask's edge.
  constexpr float kSliver = 0.01f;
  Rect visible{world.min, world.Size()};
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    const auto* mask = above->Get<RectMask>();
    if (!mask || !mask->IsRunning()) continue;
    const Rect area = mask->Area();
    const Bounds box = Bounds{{area.min, 0}, {area.Max(), 0}}.Transformed(above->WorldMatrix());
    visible = visible.Intersect({box.min, box.Size()});
  }
  return visible.size.x < kSliver || visible.size.y < kSliver;
}

/// Lists the triangles whose box reaches into `reach`, whatever their exposure.
void ListReached(Surface& surface, const PaintView::Area& reach) {
  for (uint32_t triangle = 0; triangle < surface.mesh->indices.size() / 3; ++triangle) {
    const auto [a, b, c] = Corners(surface, triangle);
    const Vec2 low = glm::min(a.place, glm::min(b.place, c.place));
    const Vec2 high = glm::max(a.place, glm::max(b.place, c.place));
    if (reach.Overlaps(low, high)) surface.triangles.push_back({triangle, low, high});
  }
}

/// The points of the triangles that `ListReached` listed.
std::vector<uint8_t> Reached(const Surface& surface) {
  std::vector<uint8_t> reached(surface.points.size());
  for (const PaintView::Triangle& triangle : surface.triangles) {
    for (int corner = 0; corner < 3; ++corner)
      reached[surface.mesh->indices[3 * triangle.index + corner]] = 1;
  }
  return reached;
}

/// Takes the exposure from the points of the listed triangles that lie well behind some triangle.
void HideCovered(std::vector<Surface>& surfaces) {
  Bounds bounds;
  for (const Surface& surface : surfaces) {
    for (const Point& point : surface.points) bounds.Add({point.place, point.depth});
  }
  if (bounds.Empty() || bounds.Size().z < kLayerDepth) return;
  const Vec2 scale = Vec2(kDepthCells) / glm::max(Vec2(bounds.Size()), 1e-3f);
  const auto cell = [&](const Point& point) { return (point.place - Vec2(bounds.min)) * scale; };
  const auto cellAt = [](Vec2 place, Vec2 offset) {
    return glm::clamp(IVec2(place + offset / 2.f), IVec2(0), kDepthCells - 1);
  };
  constexpr Vec2 kAround[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

  // Only the cells that the corners in reach look at need filling.
  std::vector<std::vector<uint8_t>> reached;
  IVec2 first = kDepthCells, last(-1);
  for (const Surface& surface : surfaces) {
    reached.push_back(Reached(surface));
    for (size_t i = 0; i < surface.points.size(); ++i) {
      if (!reached.back()[i] || surface.points[i].exposure == 0) continue;
      first = glm::min(first, cellAt(cell(surface.points[i]), kAround[0]));
      last = glm::max(last, cellAt(cell(surface.points[i]), kAround[3]));
    }
  }
  if (last.x < first.x) return;
  // A little wider than the cells, for the rounding of a triangle's edges.
  const Vec2 low = Vec2(first) - 1.f, high = Vec2(last) + 2.f;

  std::vector<float> depths(kDepthCells.x * kDepthCells.y, bounds.max.z);
  for (const Surface& surface : surfaces) {
    for (size_t triangle = 0; triangle < surface.mesh->indices.size() / 3; ++triangle) {
      const auto [a, b, c] = Corners(surface, triangle);
      // Whatever the far side of the cloth covers, its near side covers too.
      if (a.exposure + b.exposure + c.exposure == 0) continue;
      const Vec2 at[] = {cell(a), cell(b), cell(c)};
      if (glm::any(glm::lessThan(glm::max(at[0], glm::max(at[1], at[2])), low)) ||
          glm::any(glm::greaterThan(glm::min(at[0], glm::min(at[1], at[2])), high))) {
        continue;
      }
      const float depth = std::max({a.depth, b.depth, c.depth});
      ScanTriangle(at[0], at[1], at[2], kDepthCells, [&](TexelRun run) {
        if (run.y < first.y || run.y > last.y) return;
        for (int x = std::max(run.begin, first.x), end = std::min(run.end, last.x + 1); x < end;
             ++x) {
          float& nearest = depths[run.y * kDepthCells.x + x];
          nearest = std::min(nearest, depth);
        }
      });
    }
  }
  for (size_t s = 0; s < surfaces.size(); ++s) {
    for (size_t i = 0; i < surfaces[s].points.size(); ++i) {
      Point& point = surfaces[s].points[i];
      if (!reached[s][i] || point.exposure == 0) continue;
      // Covered only when all four cells around it are, so that no outline hides itself.
      float cover = bounds.min.z;
      for (Vec2 offset : kAround) {
        const IVec2 at = cellAt(cell(point), offset);
        cover = std::max(cover, depths[at.y * kDepthCells.x + at.x]);
      }
      if (point.depth > cover + kLayerDepth) point.exposure = 0;
    }
  }
}

/// Keeps only the listed triangles that take some paint.
void KeepExposedTriangles(Surface& surface) {
  std::erase_if(surface.triangles, [&](const PaintView::Triangle& triangle) {
    const auto [a, b, c] = Corners(surface, triangle.index);
    return a.exposure + b.exposure + c.exposure == 0;
  });
}

}  // namespace

PaintView::PaintView(Quat facing, LayerMask layers) : PaintView(facing, layers, Area{}) {}

PaintView::PaintView(Quat facing, LayerMask layers, const Area& reach) : facing_(facing) {
  std::vector<std::vector<Mat4>> joints;
  for (const Paintable* paintable : Paintable::Running()) {
    // A node's first paintable speaks for it.
    const Node* node = paintable->GetNode();
    if (node->Get<Paintable>() != paintable || !layers.Has(node->Layer())) continue;
    if (!paintable->IsActivated()) continue;
    if (std::vector<Mat4> pose = AddSurface(*node); !pose.empty())
      joints.push_back(std::move(pose));
  }
  Pose(joints);
  for (Surface& surface : surfaces_) ListReached(surface, reach);
  HideCovered(surfaces_);
  for (Surface& surface : surfaces_) KeepExposedTriangles(surface);
}

std::vector<Mat4> PaintView::AddSurface(const Node& node) {
  const auto* renderer = node.Get<Renderer>();
  if (!renderer || !renderer->mesh) return {};
  const Bounds atRest = renderer->mesh->bounds.Transformed(node.WorldMatrix());
  if (IsOutOfView(node, atRest)) return {};

  std::vector<Mat4> joints = renderer->Pose();
  for (Mat4& joint : joints) joint = glm::mat4_cast(glm::conjugate(facing_)) * joint;
  Surface& surface = surfaces_.emplace_back(renderer->mesh, node.GetAll<PaintableTexture>());
  surface.points.resize(surface.mesh->vertices.size());
  return joints;
}

void PaintView::Pose(const std::vector<std::vector<Mat4>>& joints) {
  // All surfaces' vertices one after another, from the `first` to just before the `end`.
  const auto pose = [&](size_t first, size_t end) {
    for (size_t s = 0, before = 0; s < surfaces_.size() && before < end; ++s) {
      Surface& surface = surfaces_[s];
      const std::span<const MeshVertex> vertices = surface.mesh->vertices;
      for (size_t i = std::max(first, before) - before; i < std::min(end - before, vertices.size());
           ++i) {
        const MeshVertex seen = SkinVertex(vertices[i], joints[s]);
        const float exposure = (kOutOfReach - seen.normal.z) / (kOutOfReach - kFullyExposed);
        surface.points[i] = {seen.position, seen.position.z, glm::clamp(exposure, 0.f, 1.f)};
      }
      before += vertices.size();
    }
  };
  size_t total = 0;
  for (const Surface& surface : surfaces_) total += surface.points.size();
  // A figure's many vertices are posed by the crew, each thread taking a part.
  Crew& crew = Crew::Get();
  if (total < kVerticesWorthSharing) return pose(0, total);
  crew.Share(
      [&](int share) { pose(total * share / crew.Size(), total * (share + 1) / crew.Size()); });
}

}  // namespace engine
