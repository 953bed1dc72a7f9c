/*
 * Turns drawing text into polylines and measures how far a point lies from closed ones.
 * ReadStrokes parses the commands and flattens the curves, and ParseDrawing then adds the mirror
 * images. SignedDistance closes each outline itself, so a drawing need not repeat its first point.
 */
#include "baker/models/garments/Drawing.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace baker::garments {
namespace {

constexpr int kStepsPerCurve = 10;

vec2 Bezier(Polyline controls, float t) {
  for (size_t count = controls.size() - 1; count > 0; --count)
    for (size_t i = 0; i < count; ++i) controls[i] = glm::mix(controls[i], controls[i + 1], t);
  return controls.front();
}

std::optional<std::vector<Polyline>> ReadStrokes(const std::string& text) {
  std::istringstream input(text);
  std::vector<Polyline> strokes;
  for (char command; input >> command;) {
    // The index doubles as the number of points the command takes: L is 1, Q is 2 and C is 3,
    // while M at 0 still reads one. Each segment needs its own letter, and anything but M before
    // the first stroke is malformed.
    const size_t degree = std::string_view("MLQC").find(command);
    if (degree == std::string_view::npos || (degree > 0 && strokes.empty())) return std::nullopt;
    Polyline controls(std::max<size_t>(degree, 1));
    for (vec2& point : controls) {
      if (!(input >> point.x >> point.y)) return std::nullopt;
      point *= kMillimetre;
    }
    if (degree == 0) {
      strokes.push_back(controls);
      continue;
    }
    controls.insert(controls.begin(), strokes.back().back());
    const int steps = degree == 1 ? 1 : kStepsPerCurve;
    for (int step = 1; step <= steps; ++step)
      strokes.back().push_back(Bezier(controls, float(step) / float(steps)));
  }
  return strokes;
}

}  // namespace

std::optional<std::vector<Polyline>> ParseDrawing(const std::string& text) {
  constexpr std::string_view kOnce = "once";
  const bool once = text.starts_with(kOnce);
  const auto strokes = ReadStrokes(once ? text.substr(kOnce.size()) : text);
  if (once || !strokes) return strokes;

  std::vector<Polyline> drawing;
  for (const Polyline& stroke : *strokes) {
    Polyline mirrored(stroke.rbegin(), stroke.rend());
    for (vec2& point : mirrored) point.x = -point.x;
    // A stroke (0, 1), (0.2, 0.8) becomes (-0.2, 0.8), (0, 1), (0.2, 0.8); joining from the second
    // point on keeps the centre from appearing twice.
    if (stroke.front().x == 0)
      mirrored.insert(mirrored.end(), stroke.begin() + 1, stroke.end());
    else
      drawing.push_back(stroke);
    drawing.push_back(std::move(mirrored));
  }
  return drawing;
}

float SignedDistance(const std::vector<Polyline>& outlines, vec2 point) {
  float nearestSquared = std::numeric_limits<float>::max();
  bool inside = false;
  for (const Polyline& outline : outlines) {
    vec2 from = outline.back();
    for (const vec2 to : outline) {
      const vec2 edge = to - from, offset = point - from;
      const float along =
          std::clamp(glm::dot(offset, edge) / std::max(glm::dot(edge, edge), 1e-12f), 0.f, 1.f);
      const vec2 gap = offset - edge * along;
      nearestSquared = std::min(nearestSquared, glm::dot(gap, gap));
      // Counts the edges crossed to the right of the point. The strict comparison on both ends
      // counts a shared corner once and rules out a zero edge.y.
      if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y)
        inside = !inside;
      from = to;
    }
  }
  return (inside ? -1.f : 1.f) * std::sqrt(nearestSquared);
}

}  // namespace baker::garments
