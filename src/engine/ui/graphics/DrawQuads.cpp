/*
 * Turns placed quads into tinted vertices, four to a quad, and adds them to the draw list as one
 * batch.
 */
#include "engine/ui/graphics/DrawQuads.h"

namespace engine {

void DrawQuads(DrawList& list, std::span<const Quad> quads, Color color, const DrawStyle& style,
               const Mat4& toWorld) {
  const Color32 tint = color.To32();
  if (tint.a == 0 || quads.empty()) return;
  std::vector<Vertex> vertices;
  vertices.reserve(quads.size() * 4);
  for (const auto& [place, uv] : quads) {
    // Walks round the quad from its minimum corner; place and uv use the same fractions, so they
    // stay matched.
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      vertices.push_back(
          {Vec3(place.min + place.size * corner, 0), uv.min + uv.size * corner, tint});
    }
  }
  list.AddQuads(vertices, style, toWorld);
}

}  // namespace engine
