/*
 * Arranges flattened parts in the picture. Stack moves each part up or down against those before
 * it, FittingScale finds the scale that the result allows, and LayOutPatterns ends by turning uv
 * from metres with y up into texels with y down. That last step changes the unit, so the layout
 * may run only once on a piece.
 */
#include "baker/models/garments/PatternLayout.h"

#include <limits>

namespace baker::garments {
namespace {

constexpr float kMarginTexels = 14;
/// Leaves room for both parts' bleed.
constexpr float kGapTexels = 12;
/// Small pieces stop growing here, or a brush would be far finer on them than on a dress.
constexpr float kMaxTexelsPerMetre = 1250;
constexpr float kFar = std::numeric_limits<float>::max();

// Starts inside out, so that the first vertex sets both corners; a panel needs at least one
// vertex.
struct Bounds {
  vec2 low{kFar}, high{-kFar};
};

Bounds Measure(const Panel& panel) {
  Bounds bounds;
  for (const Mesh& part : panel.parts)
    for (const Vertex& vertex : part.vertices) {
      bounds.low = glm::min(bounds.low, vertex.uv);
      bounds.high = glm::max(bounds.high, vertex.uv);
    }
  return bounds;
}

float FittingScale(const Piece& piece) {
  float scale = kMaxTexelsPerMetre;
  for (const Panel& panel : piece.panels) {
    const Bounds bounds = Measure(panel);
    const vec2 size = bounds.high - bounds.low;
    scale = std::min(scale, (kPatternSize - 2 * kMarginTexels) / std::max(size.x, size.y));
  }
  return scale;
}

// Samples each boundary edge at its quarters, since Stack compares only points and long edges
// could slip past each other. The end point is left to the next edge.
Polyline EdgePoints(const Mesh& part) {
  Polyline points;
  for (const auto& loop : BoundaryLoops(part))
    for (size_t i = 0; i < loop.size(); ++i)
      for (const float t : {0.f, 0.25f, 0.5f, 0.75f})
        points.push_back(
            glm::mix(part.vertices[loop[i]].uv, part.vertices[loop[(i + 1) % loop.size()]].uv, t));
  return points;
}

void Stack(Panel& panel, float gap) {
  Polyline above;
  for (Mesh& part : panel.parts) {
    const Polyline edge = EdgePoints(part);
    // Becomes the largest lift that keeps every pair of points a gap apart. With a gap of 10 and
    // points 6 apart sideways, the upper one must be 8 higher. A negative lift moves the part
    // down.
    float lift = kFar;
    for (const vec2 upper : above)
      for (const vec2 lower : edge)
        if (const float apart = std::abs(upper.x - lower.x); apart < gap)
          lift = std::min(lift, upper.y - lower.y - std::sqrt(gap * gap - apart * apart));
    if (lift == kFar) lift = 0;
    for (Vertex& vertex : part.vertices) vertex.uv.y += lift;
    for (const vec2 point : edge) above.emplace_back(point.x, point.y + lift);
  }
}

}  // namespace

void LayOutPatterns(Piece& piece) {
  // The gap depends on the scale and the scale on the gap; a second round settles both.
  for (int round = 0; round < 2; ++round) {
    const float gap = kGapTexels / FittingScale(piece);
    for (Panel& panel : piece.panels) Stack(panel, gap);
  }
  piece.texelsPerMetre = FittingScale(piece);
  for (Panel& panel : piece.panels) {
    const Bounds bounds = Measure(panel);
    const vec2 centre = (bounds.low + bounds.high) / 2.f;
    for (Mesh& part : panel.parts)
      for (Vertex& vertex : part.vertices)
        vertex.uv = (vertex.uv - centre) * vec2(1, -1) * piece.texelsPerMetre + kPatternSize / 2.f;
  }
}

}  // namespace baker::garments
