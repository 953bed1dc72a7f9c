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

void AddRuns(const TexelMap& map, std::span<const TexelRun> runs, Footprint& footprint) {
  const Vec2 rows = RowsUnder(map);
  const Vec2 step = map[0];
  // A coordinate that stays put along a row gets a step so small that it is in or out all along.
  const Vec2 perUnit =
      1.f / glm::mix(step, Vec2(kTiny), glm::lessThan(glm::abs(step), Vec2(kTiny)));
  // In a copy while runs are added, since the compiler must assume that adding one changes it.
  TexelArea area = footprint.area;
  auto run = std::ranges::partition_point(runs, [&](TexelRun r) { return r.y < rows[0]; });
  for (; run != runs.end() && run->y <= rows[1]; ++run) {
    const Vec3 origin = map[1] * float(run->y) + map[2];
    const Vec2 atZero = -Vec2(origin) * perUnit;
    const Vec2 low = glm::min(atZero, atZero + perUnit);
    const Vec2 high = glm::max(atZero, atZero + perUnit);
    const float first = std::max({low.x, low.y, float(run->begin)});
    const float last = std::min({high.x, high.y, float(run->end - 1)});
    if (!(first <= last)) continue;
    const TexelRun texels{run->y, int(first) + (int(first) < first), int(last) + 1};
    if (texels.begin >= texels.end) continue;
    footprint.runs.push_back({texels, origin + map[0] * float(texels.begin), map[0]});
    area.min = glm::min(area.min, IVec2(texels.begin, texels.y));
    area.max = glm::max(area.max, IVec2(texels.end, texels.y + 1));
  }
  footprint.area = area;
}

}  // namespace

void Footprint::Find(const Dab& dab, const PaintView::Surface& surface, const Chart& chart,
                     IVec2 size, float reach) {
  runs.clear();
  area = {size, IVec2(0)};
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
    AddRuns(map, chart.RunsOf(triangle.index), *this);
  }
}

}  // namespace engine
