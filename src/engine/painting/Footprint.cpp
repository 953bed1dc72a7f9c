#include "engine/painting/Footprint.h"

#include <algorithm>

namespace engine {
namespace {

/// From a texel's (x, y, 1) to its place in the dab and its exposure.
using TexelMap = glm::mat3;

constexpr float kTiny = 1e-9f;

/// The rows that the dab can reach, where the map can be turned round; otherwise all.
Vec2 RowsUnder(const TexelMap& map) {
  const glm::mat2 linear(map);
  if (std::abs(glm::determinant(linear)) < kTiny) return {-1e9f, 1e9f};
  const glm::mat2 back = glm::inverse(linear);
  const float centre = (back * (0.5f - Vec2(map[2]))).y;
  const float reach = (std::abs(back[0].y) + std::abs(back[1].y)) / 2;
  return {centre - reach, centre + reach};
}

/// How near to the dab's middle any place of the texels from `first` to `last` comes, where `map`
/// takes them, clamped to the dab as the ink does.
float NearestToMiddle(const TexelMap& map, IVec2 first, IVec2 last) {
  // The places fill a parallelogram, and this is the box around it.
  const Vec2 middle = Vec2(first + last) / 2.f, half = Vec2(last - first) / 2.f;
  const Vec2 centre = Vec2(map[0]) * middle.x + Vec2(map[1]) * middle.y + Vec2(map[2]);
  const Vec2 reach = glm::abs(Vec2(map[0])) * half.x + glm::abs(Vec2(map[1])) * half.y;
  const Vec2 low = glm::clamp(centre - reach, 0.f, 1.f);
  const Vec2 high = glm::clamp(centre + reach, 0.f, 1.f);
  return glm::length(glm::max(glm::max(low - 0.5f, 0.5f - high), 0.f));
}

}  // namespace

void DabTriangles::Find(const Dab& dab, const PaintView::Surface& surface, const Chart& chart,
                        IVec2 size, float reach) {
  triangles.clear();
  if (dab.radius <= 0) return;
  const Vec2 low = dab.centre - dab.radius, high = dab.centre + dab.radius;

  for (const PaintView::Triangle& triangle : surface.triangles) {
    if (triangle.max.y < low.y || triangle.min.y > high.y) continue;
    if (triangle.max.x < low.x || triangle.min.x > high.x) continue;
    Vec2 texels[3];
    Vec3 values[3];
    for (int i = 0; i < 3; ++i) {
      const uint32_t vertex = surface.mesh->indices[3 * triangle.index + i];
      const PaintView::Point& point = surface.points[vertex];
      texels[i] = surface.mesh->vertices[vertex].uv * Vec2(size) - 0.5f;
      values[i] = {(point.place - low) / (2 * dab.radius), point.exposure};
    }
    const glm::mat2 edges(texels[1] - texels[0], texels[2] - texels[0]);
    if (std::abs(glm::determinant(edges)) < 1e-4f) continue;
    const glm::mat2x3 slopes =
        glm::mat2x3(values[1] - values[0], values[2] - values[0]) * glm::inverse(edges);
    const TexelMap map{slopes[0], slopes[1], values[0] - slopes * texels[0]};
    const auto [first, last] = chart.ReachOf(triangle.index);
    if (first.x > last.x || NearestToMiddle(map, first, last) > reach) continue;

    const std::span<const TexelRun> runs = chart.RunsOf(triangle.index);
    const Vec2 rows = RowsUnder(map);
    const auto from = std::ranges::partition_point(runs, [&](TexelRun r) { return r.y < rows[0]; });
    const auto to =
        std::ranges::partition_point(from, runs.end(), [&](TexelRun r) { return r.y <= rows[1]; });
    if (from != to) triangles.push_back({map, {from, to}});
  }
}

size_t DabTriangles::RunCount() const {
  size_t count = 0;
  for (const Triangle& triangle : triangles) count += triangle.runs.size();
  return count;
}

void Footprint::Find(const DabTriangles& under, IVec2 rows) {
  runs.clear();
  // In a copy while runs are added, since the compiler must assume that adding one changes it.
  TexelArea found{IVec2(std::numeric_limits<int>::max()), IVec2(std::numeric_limits<int>::min())};
  for (const auto& [map, all] : under.triangles) {
    const auto rowOf = [](TexelRun run) { return run.y; };
    const auto first =
        all.front().y >= rows.x ? all.begin() : std::ranges::lower_bound(all, rows.x, {}, rowOf);
    const auto end = all.back().y < rows.y
                         ? all.end()
                         : std::ranges::lower_bound(first, all.end(), rows.y, {}, rowOf);
    const Vec2 step = map[0];
    // A coordinate that stays put along a row gets a step so small that it is in or out all along.
    const Vec2 perUnit =
        1.f / glm::mix(step, Vec2(kTiny), glm::lessThan(glm::abs(step), Vec2(kTiny)));
    for (auto run = first; run != end; ++run) {
      const Vec3 origin = map[1] * float(run->y) + map[2];
      const Vec2 atZero = -Vec2(origin) * perUnit;
      const Vec2 low = glm::min(atZero, atZero + perUnit);
      const Vec2 high = glm::max(atZero, atZero + perUnit);
      const float from = std::max({low.x, low.y, float(run->begin)});
      const float to = std::min({high.x, high.y, float(run->end - 1)});
      if (!(from <= to)) continue;
      const TexelRun texels{run->y, int(from) + (int(from) < from), int(to) + 1};
      if (texels.begin >= texels.end) continue;
      // Field by field: built whole, it goes through the stack in pieces and is read back at once,
      // which the processor cannot forward.
      DabRun& added = runs.emplace_back();
      added.texels = texels;
      added.start = origin + map[0] * float(texels.begin);
      added.step = map[0];
      found.min = glm::min(found.min, IVec2(texels.begin, texels.y));
      found.max = glm::max(found.max, IVec2(texels.end, texels.y + 1));
    }
  }
  area = found;
}

}  // namespace engine
