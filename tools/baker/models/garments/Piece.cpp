#include "baker/models/garments/Piece.h"

#include <stdexcept>

#include "baker/models/garments/Drape.h"
#include "baker/models/garments/Flatten.h"
#include "baker/models/garments/PatternLayout.h"
#include "baker/models/garments/Shell.h"

namespace baker::garments {
namespace {

/// Within this depth of the side seam, the front outline fades into the back one.
constexpr float kOutlineBlend = 0.012f;

/// How much wider half a tube is laid flat than seen from the front.
constexpr float kUnrolling = 1.5f;
/// A skirt must be free to fan out.
constexpr double kDrapeGuideStrength = 0.6;
constexpr double kShellGuideStrength = 5;

/// The front view as a garment is laid out on a table: trouser legs apart, and sleeves lowered to
/// leave the bodice more of the picture.
vec2 ShellGuide(vec2 view) {
  const float across = std::abs(view.x), onSleeve = std::max(across - 0.17f, 0.f);
  const float legGap = 0.03f * Ease(0.9f, 0.75f, view.y) + 0.07f * std::max(0.83f - view.y, 0.f);
  return {std::copysign(across * kUnrolling - onSleeve * 1.1f + legGap, view.x),
          view.y - onSleeve * 0.2f};
}

float OutlineDistance(const PartRecipe& part, vec3 point) {
  const auto distance = [&](const SideRecipe& side) {
    return side.outline.empty() ? -kOutlineBlend : SignedDistance(side.outline, vec2(point));
  };
  const float front = glm::smoothstep(-kOutlineBlend, kOutlineBlend, point.z - kSideSeamZ);
  return (front > 0 ? front * distance(part.sides[0]) : 0) +
         (front < 1 ? (1 - front) * distance(part.sides[1]) : 0);
}

Mesh ShapePart(const PartRecipe& part) {
  const auto outline = [&](vec3 point) { return OutlineDistance(part, point); };
  if (const auto* drape = std::get_if<DrapeRecipe>(&part.form))
    return Cut(ShapeDrape(*drape), outline);

  float bottom = std::numeric_limits<float>::max(), top = 0;
  for (const SideRecipe& side : part.sides)
    for (const Polyline& stroke : side.outline)
      for (const vec2 point : stroke) {
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
      }
  return ShapeShell(std::get<ShellRecipe>(part.form), outline, bottom, top);
}

}  // namespace

Piece SewPiece(const PieceRecipe& recipe) {
  Piece piece;
  for (const PartRecipe& part : recipe.parts) {
    const Mesh whole = ShapePart(part);
    for (size_t side = 0; side < kSideCount; ++side) {
      const float facing = side == 0 ? 1 : -1;
      Mesh half = Cut(
          whole, [&](vec3 point) { return (kSideSeamZ - point.z) * facing; }, kSeamSnap);
      if (half.indices.empty())
        throw std::runtime_error(recipe.name + ": a part's outline leaves no cloth");
      const bool isShell = std::holds_alternative<ShellRecipe>(part.form);
      for (Vertex& vertex : half.vertices) {
        const vec2 view(vertex.position.x * facing, vertex.position.y);
        vertex.uv = isShell ? ShellGuide(view) : vec2(view.x * kUnrolling, view.y);
      }
      Flatten(half, isShell ? kShellGuideStrength : kDrapeGuideStrength);
      piece.panels[side].parts.push_back(std::move(half));
    }
  }
  LayOutPatterns(piece);
  return piece;
}

}  // namespace baker::garments
