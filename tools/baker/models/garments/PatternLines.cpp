/*
 * Maps drawn strokes and points onto the flat pattern, and finds and insets the pattern's edges. A
 * stroke is clipped against each triangle in the front view, the clipped stretch is carried over
 * by barycentric coordinates, and Extend joins the loose stretches into lines again. The uv must
 * already be in texels, because the joining gap and the steps in Inset are.
 */
#include "baker/models/garments/PatternLines.h"

#include <algorithm>
#include <list>
#include <optional>

namespace baker::garments {
namespace {

/// Drawings use round figures, and so do rows of vertices; this keeps lines off triangle edges.
constexpr vec2 kNudge{1.3e-5f, 1.7e-5f};
constexpr float kJoinTexels = 0.3f;

using Segment = std::pair<vec2, vec2>;

float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

/// A triangle as the front view shows it.
class ViewedTriangle {
 public:
  ViewedTriangle(const Mesh& part, const Triangle& triangle) {
    for (int i = 0; i < 3; ++i) {
      const Vertex& vertex = part.vertices[triangle[size_t(i)]];
      view_[i] = vec2(vertex.position) + kNudge;
      pattern_[i] = vertex.uv;
    }
    doubleArea_ = Cross(view_[1] - view_[0], view_[2] - view_[0]);
  }

  /// The stretch of a line that lies in this triangle, on the pattern.
  std::optional<Segment> Trace(vec2 from, vec2 to) const {
    // A triangle seen edge-on has no usable area to divide by.
    if (std::abs(doubleArea_) < 1e-10f) return std::nullopt;
    const vec3 start = Barycentric(from), end = Barycentric(to);
    // Clips the line as a range within 0 to 1. A coordinate going from -1 to 3 enters at -1 / (-1
    // - 3) = 0.25, and one going from 3 to -1 leaves at 0.75. For TracePoints both ends are equal,
    // so the range stays whole or the triangle is rejected.
    float enter = 0, leave = 1;
    for (int i = 0; i < 3; ++i) {
      if (start[i] < 0 && end[i] < 0) return std::nullopt;
      if (start[i] < 0) enter = std::max(enter, start[i] / (start[i] - end[i]));
      if (end[i] < 0) leave = std::min(leave, start[i] / (start[i] - end[i]));
    }
    if (enter >= leave) return std::nullopt;
    return Segment{pattern_ * glm::mix(start, end, enter), pattern_ * glm::mix(start, end, leave)};
  }

 private:
  vec3 Barycentric(vec2 point) const {
    const float second = Cross(point - view_[0], view_[2] - view_[0]) / doubleArea_;
    const float third = Cross(view_[1] - view_[0], point - view_[0]) / doubleArea_;
    return {1 - second - third, second, third};
  }

  glm::mat3x2 view_, pattern_;
  float doubleArea_;
};

/// Moves the segments that continue the end of `line` from `loose` to it.
void Extend(Polyline& line, std::list<Segment>& loose) {
  // Segments keep the stroke's direction, but once TraceLines has reversed a line, the next
  // segment touches it with its second end, so both ends are tried.
  const auto gap = [&](const Segment& segment) {
    return std::min(glm::distance(segment.first, line.back()),
                    glm::distance(segment.second, line.back()));
  };
  while (!loose.empty()) {
    const auto next = std::ranges::min_element(loose, {}, gap);
    if (gap(*next) > kJoinTexels) return;
    const bool forwards =
        glm::distance(next->first, line.back()) < glm::distance(next->second, line.back());
    line.push_back(forwards ? next->second : next->first);
    loose.erase(next);
  }
}

}  // namespace

std::vector<Polyline> TraceLines(const Mesh& part, const std::vector<Polyline>& drawing) {
  std::vector<Polyline> lines;
  for (const Polyline& stroke : drawing) {
    std::list<Segment> loose;
    for (const auto& triangle : Triangles(part)) {
      const ViewedTriangle viewed(part, triangle);
      for (size_t i = 1; i < stroke.size(); ++i)
        if (const auto segment = viewed.Trace(stroke[i - 1], stroke[i])) loose.push_back(*segment);
    }
    while (!loose.empty()) {
      // The first segment stays in the list, so Extend finds one at a gap of zero; each round thus
      // shortens the list and the loop ends. Reversing then lets the line grow from its other end.
      Polyline line{loose.front().first};
      Extend(line, loose);
      std::ranges::reverse(line);
      Extend(line, loose);
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

Polyline TracePoints(const Mesh& part, const std::vector<Polyline>& drawing) {
  Polyline points;
  for (const Polyline& stroke : drawing)
    for (const vec2 point : stroke)
      for (const auto& triangle : Triangles(part))
        if (const auto segment = ViewedTriangle(part, triangle).Trace(point, point)) {
          points.push_back(segment->first);
          // The first triangle that holds the point wins, so overlapping ones do not repeat it.
          break;
        }
  return points;
}

PatternEdges FindEdges(const Mesh& part) {
  PatternEdges edges;
  for (const auto& loop : BoundaryLoops(part)) {
    Polyline& outline = edges.outlines.emplace_back();
    bool onHem = false;
    for (size_t i = 0; i < loop.size(); ++i) {
      const Vertex &from = part.vertices[loop[i]], &to = part.vertices[loop[(i + 1) % loop.size()]];
      outline.push_back(from.uv);
      // An edge counts as sewn only when both ends lie on the side seam. A hem that runs across
      // the loop's starting vertex comes out as two stretches.
      const bool isHem = !OnSideSeam(from) || !OnSideSeam(to);
      if (isHem && !onHem) edges.hems.push_back({from.uv});
      if (isHem) edges.hems.back().push_back(to.uv);
      onHem = isHem;
    }
  }
  return edges;
}

std::vector<Polyline> Inset(const std::vector<Polyline>& stretches, const PatternEdges& edges,
                            float distance) {
  std::vector<Polyline> lines;
  for (const Polyline& stretch : stretches) {
    bool drawing = false;
    for (size_t i = 1; i < stretch.size(); ++i) {
      const vec2 along = stretch[i] - stretch[i - 1];
      const float length = glm::length(along);
      // An edge of zero length gives no point, which also avoids dividing by zero below.
      for (float travelled = 0.5f; travelled < length; travelled += 3) {
        const vec2 point =
            stretch[i - 1] + (along * travelled + vec2(along.y, -along.x) * distance) / length;
        // Asking for 85% of the distance leaves room for corners and rounding: at 10 texels a
        // point must lie more than 8.5 deep. A point too near another edge ends the line.
        const bool fits = SignedDistance(edges.outlines, point) < -0.85f * distance;
        if (fits && !drawing) lines.emplace_back();
        if (fits) lines.back().push_back(point);
        drawing = fits;
      }
    }
  }
  return lines;
}

}  // namespace baker::garments
