/*
 * Checks that sewn pieces stay off the body, that front and back meet at the seam, and that each
 * pattern can be painted on. Every recipe is sewn, each side's panel is drawn, and the drawing is
 * compared with the mesh whose uv coordinates point into it. Recipes run in parallel, each with
 * its own piece and pictures. The last test covers the notation for drawings alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "baker/common/Bake.h"
#include "baker/models/figure/Body.h"
#include "baker/models/garments/PanelPictures.h"
#include "support/Paths.h"

namespace baker::garments {
namespace {

const Path kPieces = SourceFolder() / "content/models/pieces";

/// How a triangle of cloth lies on the pattern.
struct Mapping {
  float clothArea;
  /// Negative when the pattern shows the cloth's inside.
  float patternArea;
  /// The long axis of a round stamp on the body over its short axis.
  float ovalness;
};

Mapping MapOf(const Mesh& part, const Triangle& triangle) {
  const Vertex &a = part.vertices[triangle[0]], &b = part.vertices[triangle[1]],
               &c = part.vertices[triangle[2]];
  const glm::mat2x3 cloth(b.position - a.position, c.position - a.position);
  const glm::mat2 pattern(b.uv - a.uv, c.uv - a.uv);
  // Its columns tell how far, and which way, one step along u and along v moves on the cloth.
  const glm::mat2x3 step = cloth * glm::inverse(pattern);
  // Half the sum of the axis ratio and its inverse, which the return below solves for the ratio:
  // axes of 2 to 1 give 1.25, and 1.25 + sqrt(.5625) = 2. Rounding may push a circle's value just
  // under 1, hence the `max` before the root.
  const float spread = (glm::dot(step[0], step[0]) + glm::dot(step[1], step[1])) /
                       (2 * glm::length(glm::cross(step[0], step[1])));
  return {glm::length(glm::cross(cloth[0], cloth[1])) / 2, -glm::determinant(pattern) / 2,
          spread + std::sqrt(std::max(spread * spread - 1, 0.f))};
}

void ExpectPaintablePattern(const Panel& panel, const PanelPictures& pictures) {
  float cloth = 0, distorted = 0, pattern = 0;
  for (const Mesh& part : panel.parts)
    for (const Triangle& triangle : Triangles(part)) {
      const Mapping mapping = MapOf(part, triangle);
      cloth += mapping.clothArea;
      pattern += std::abs(mapping.patternArea);
      // Negated as a whole so that a NaN, as from a triangle without area on the pattern, counts
      // as distorted.
      if (!(mapping.patternArea > 0 && mapping.ovalness < 1.4f)) distorted += mapping.clothArea;
      const vec2 uv = part.vertices[triangle[0]].uv;
      // uv is in pixels from the top, while bitmap rows count from the bottom.
      ASSERT_EQ(pictures.fabric.At(int(uv.x), kPatternSize - 1 - int(uv.y)).a, 255);
    }
  EXPECT_LT(distorted / cloth, 0.1f) << "mirrored, or stamps turn oval";
  const auto drawn = std::ranges::count(pictures.fabric.Pixels(), 255, &engine::Color32::a);
  const auto paintable = std::ranges::count(pictures.mask.Pixels(), 255, &engine::Color32::a);
  // Where parts overlap, the triangles' areas count twice but the pixels once, so the drawn area
  // would fall short.
  EXPECT_GT(drawn, pattern) << "parts overlap";
  EXPECT_GT(paintable, pattern / 2);
}

TEST(GarmentsTest, EveryPieceClearsTheSkinAndMakesAPaintablePattern) {
  const std::vector<Path> files = ListFiles(kPieces, ".yaml");
  ASSERT_FALSE(files.empty());
  ParallelFor(files.size(), [&](size_t i) {
    SCOPED_TRACE(files[i].stem());
    const PieceRecipe recipe = LoadPieceRecipe(files[i]);
    const Piece piece = SewPiece(recipe);
    for (size_t side = 0; side < kSideCount; ++side) {
      ExpectPaintablePattern(piece.panels[side], DrawPanel(recipe, piece, side));
      float clearance = 1;
      for (const Mesh& part : piece.panels[side].parts)
        for (const Vertex& vertex : part.vertices)
          clearance = std::min(clearance, body::Trunk(vertex.position));
      // Above 0 is outside the skin, so not one vertex may touch it.
      EXPECT_GT(clearance, 0);
    }
  });
}

TEST(GarmentsTest, FrontAndBackShareTheirSeamAndItsWeights) {
  const Piece piece = SewPiece(LoadPieceRecipe(kPieces / "Jumpsuits_5.yaml"));
  int onSeam = 0;
  for (size_t part = 0; part < piece.panels[0].parts.size(); ++part)
    for (const Vertex& front : piece.panels[0].parts[part].vertices) {
      if (!OnSideSeam(front)) continue;
      ++onSeam;
      const std::vector<Vertex>& back = piece.panels[1].parts[part].vertices;
      // Positions must match exactly, not nearly. With other weights the twins would part as soon
      // as the figure moves.
      const auto twin = std::ranges::find(back, front.position, &Vertex::position);
      ASSERT_NE(twin, back.end());
      EXPECT_EQ(twin->weights.bones, front.weights.bones);
      EXPECT_EQ(twin->weights.shares, front.weights.shares);
    }
  // Without this a piece with no vertex on the seam would pass unchecked.
  EXPECT_GT(onSeam, 50);
}

TEST(GarmentsTest, DrawingsAreMirroredUnlessDrawnOnce) {
  const auto inside = [](const std::string& text, vec2 millimetres) {
    return SignedDistance(ParseDrawing(text).value(), millimetres * kMillimetre) < 0;
  };
  // This half starts at the middle line, so it and its mirror image join into one shape.
  EXPECT_TRUE(inside("M 0 0 L 10 0 L 10 10 L 0 10", {0, 5}));
  // The half from 5 to 10 also covers -10 to -5 and leaves a gap around 0; `once` drops the
  // mirrored half.
  EXPECT_TRUE(inside("M 5 0 L 10 0 L 10 10 L 5 10", {-7, 5}));
  EXPECT_FALSE(inside("M 5 0 L 10 0 L 10 10 L 5 10", {0, 5}));
  EXPECT_FALSE(inside("once M 5 0 L 10 0 L 10 10 L 5 10", {-7, 5}));
  // A line without a start, a missing coordinate, a curve one number short, and a letter the
  // notation does not know.
  for (const char* malformed : {"L 1 2", "M 1", "M 0 0 Q 1 2 3", "M 0 0 Z"})
    EXPECT_FALSE(ParseDrawing(malformed)) << malformed;
}

}  // namespace
}  // namespace baker::garments
