#include "baker/models/garments/Drape.h"

#include <algorithm>

#include "baker/models/figure/Body.h"

namespace baker::garments {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr int kColumnsPerFold = 6;
constexpr int kMinColumns = 56;
constexpr float kMeanRowHeight = 0.046f;
constexpr int kMinRows = 6;
constexpr int kMaxQuads = 1700;
/// Rows crowd towards the waist, where the body curves most.
constexpr float kRowCrowding = 1.3f;
constexpr float kBlendWithBody = 0.012f;

/// Height of the cloth within its fold, from 0 in the valley to 1 on the ridge.
float FoldHeight(const DrapeRecipe& recipe, float angle) {
  if (recipe.folds == 0) return 1;
  const float phase = angle / kTurn * float(recipe.folds);
  if (recipe.pleated) {
    const float across = glm::fract(phase + 0.01f);
    return across < 0.84f ? across / 0.84f : (1 - across) / 0.16f;
  }
  const float wander =
      recipe.scallop > 0 ? 0 : 0.16f * std::sin(3 * angle) + 0.1f * std::sin(5 * angle);
  return 0.5f + 0.5f * std::cos((phase + wander) * kTurn);
}

float HemHeight(const DrapeRecipe& recipe, float angle) {
  const float degrees = glm::degrees(std::remainder(angle, kTurn));
  const float hem = recipe.hem.At(recipe.hem.Start() < 0 ? degrees : std::abs(degrees)).x;
  const float fromRidge = 2 * std::remainder(angle / kTurn * float(recipe.folds), 1.f);
  return hem + recipe.scallop * std::pow(std::abs(fromRidge), 2.4f);
}

/// How far a skirt is taken in behind, where the waist lies forward of the side seams.
float HollowOfBack(float y, vec2 outwards) {
  if (y < 1 || outwards.y > 0) return 0;
  return std::max(body::TorsoLoft().At(y).centreZ - kSideSeamZ, 0.f) * outwards.y * outwards.y;
}

/// A tape measure held around the hips or both legs, at every height: it bridges their hollows.
class Tape {
 public:
  Tape() {
    for (int level = 0; level < kLevels; ++level) {
      const vec3 inside(0.054f, std::max(float(level) * kLevelHeight, 0.12f), kSideSeamZ);
      std::vector<vec2> skin;
      for (int i = 0; i < kDirections; ++i) {
        const vec3 ray(Outwards(i).x, 0, Outwards(i).y);
        const vec3 point = inside + ray * Reach(body::Trunk, inside, ray);
        skin.insert(skin.end(),
                    {{point.x, point.z - kSideSeamZ}, {-point.x, point.z - kSideSeamZ}});
      }
      for (int i = 0; i < kDirections; ++i)
        for (const vec2 point : skin)
          extents_[level][i] = std::max(extents_[level][i], glm::dot(point, Outwards(i)));
    }
  }

  /// How far from the centre of the side seams' plane the tape lies, `ease` off the skin.
  float Radius(float y, vec2 outwards, float ease) const {
    const float place = std::clamp(y / kLevelHeight, 0.f, kLevels - 1.001f);
    const int level = int(place);
    float radius = 1;
    for (int i = 0; i < kDirections; ++i)
      if (const float facing = glm::dot(outwards, Outwards(i)); facing > 0.3f)
        radius = std::min(
            radius,
            (glm::mix(extents_[level][i], extents_[level + 1][i], glm::fract(place)) + ease) /
                facing);
    return radius;
  }

 private:
  static constexpr int kLevels = 84;
  static constexpr float kLevelHeight = 0.015f;
  static constexpr int kDirections = 64;

  static vec2 Outwards(int direction) {
    const float angle = kTurn * float(direction) / kDirections;
    return {std::sin(angle), std::cos(angle)};
  }

  std::array<std::array<float, kDirections>, kLevels> extents_{};
};

/// Each side of a skirt follows its own leg. The more `slack` there is between cloth and legs, the
/// wider the blend between the two. A skirt of `fullness` 0 bends at the hip joints, as the skin
/// does; at 1 it passes from hips to thighs so gradually that its folds stay straight.
Weights DrapeWeights(vec3 point, float slack, float fullness) {
  const float x = std::clamp(std::abs(point.x), 0.06f * Ease(0.95f, 0.8f, point.y), 0.15f);
  const Weights leg =
      Blend(Bone::ThighL, Bone::CalfL, Ease(0.6f, 0.4f, point.y) * Ease(0.25f, 0, slack));
  const Weights fitted = point.y < 0.7f ? leg : body::TrunkWeightsAt({x, point.y, point.z});
  const float fall = std::clamp((1.04f - point.y) / 0.48f, 0.f, 1.f);
  const Weights hanging =
      Blend(body::TrunkWeightsAt({0, std::max(point.y, 1.f), 0}), leg, 0.95f * fall * (2 - fall));
  const Weights left = Blend(fitted, hanging, fullness);
  const float blend = 0.07f + slack * 1.2f + fullness * 0.04f;
  return Blend(Twin(left), left, Ease(-blend, blend, point.x));
}

}  // namespace

Mesh ShapeDrape(const DrapeRecipe& recipe) {
  const int perFold = recipe.scallop > 0.02f ? 8 : kColumnsPerFold;
  const int columns = recipe.folds > 0 ? recipe.folds * perFold : kMinColumns;
  float length = 0;
  for (int column = 0; column < columns; ++column)
    length =
        std::max(length, recipe.top - HemHeight(recipe, kTurn * float(column) / float(columns)));
  const int rows = std::clamp(int(length / kMeanRowHeight) + 1, kMinRows,
                              std::max(kMinRows, kMaxQuads / columns));

  // Judged by the depth of the skirt at mid-thigh.
  const float fullness = Ease(0.1f, 0.14f, recipe.flare.At(0.72f).y);

  static const Tape tape;
  Mesh mesh;
  for (int row = 0; row <= rows; ++row)
    for (int column = 0; column < columns; ++column) {
      const float angle = kTurn * float(column) / float(columns);
      const vec2 outwards(std::sin(angle), std::cos(angle));
      const float y = glm::mix(recipe.top, HemHeight(recipe, angle),
                               std::pow(float(row) / float(rows), kRowCrowding));
      const vec3 flare = recipe.flare.At(y);
      const float flared = recipe.flare.Empty() ? 0
                                                : 1 / glm::length(outwards / vec2(flare)) -
                                                      HollowOfBack(y, outwards);
      const float fold = FoldHeight(recipe, angle);
      const float fitted = tape.Radius(y, outwards, recipe.ease);
      const float valley =
          SmoothMax(flared - flare.z / 2, fitted,
                    kBlendWithBody * Ease(recipe.top, recipe.top - 0.1f, y) + 1e-4f);
      const float radius = valley + flare.z * fold;
      const vec3 position(outwards.x * radius, y, kSideSeamZ + outwards.y * radius);
      const float darkest = std::min(flare.z * 9, recipe.pleated ? 0.2f : 0.11f);
      mesh.vertices.push_back({.position = position,
                               .colour = vec3(1 - (1 - fold) * (1 - fold) * darkest),
                               .weights = DrapeWeights(position, valley - fitted, fullness)});
    }
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      const auto left = unsigned(row * columns + column),
                 right = unsigned(row * columns + (column + 1) % columns);
      const auto down = unsigned(columns);
      mesh.indices.insert(mesh.indices.end(),
                          {left, left + down, right + down, left, right + down, right});
    }
  mesh.SmoothNormals();
  return mesh;
}

}  // namespace baker::garments
