#include "baker/models/garments/Shell.h"

#include <algorithm>

#include "baker/models/figure/Body.h"
#include "baker/models/geometry/FieldMesher.h"

namespace baker::garments {
namespace {

constexpr float kFar = 1;
/// Half the narrowest strap.
constexpr float kCell = 0.006f;
/// How many cells' triangles become one triangle of the game's mesh, and the limits of the result.
constexpr size_t kReduction = 9;
constexpr size_t kMinTriangles = 1200;
constexpr size_t kMaxTriangles = 3300;
/// Below this distance from the shoulder, a sleeve is beyond the reach of the outline.
constexpr float kSleeveHead = 0.1f;
/// Hems below this height hang from the calf and do not turn with the foot.
constexpr float kAboveAnkle = 0.16f;

/// The solid whose surface is the uncut cloth.
class Form {
 public:
  explicit Form(const ShellRecipe& recipe) : recipe_(recipe) {}

  float operator()(vec3 p) const {
    if (!HasSleeveAt(p)) return Trunk(p);
    // The skin creases behind the armpit when the arm turns, and needs more room there.
    const float crease =
        Ease(0.08f, 0.03f, glm::distance(LeftHalf(p), vec3(0.125f, 1.31f, -0.04f)));
    return SmoothMin(Trunk(p), Sleeve(p), 0.008f) - 0.013f * crease;
  }

  float Trunk(vec3 p) const {
    // Cloth spans the hollows along the centre line instead of dipping into them.
    const float bust = p.z > 0 ? 0.85f * Ease(0.12f, 0.08f, std::abs(p.y - 1.27f)) : 0;
    const float lap =
        recipe_.legs.Empty() ? 0 : 0.7f * Ease(0.76f, 0.84f, p.y) * Ease(1.f, 0.92f, p.y);
    const float skin = Spanned(p, bust > 0 ? 0.04f : 0.07f, bust + lap);
    const float cloth =
        SmoothMin(skin - recipe_.ease.At(p.y).x, std::min(TorsoRoom(p), LegRoom(p)), 0.008f);
    // A slot keeps trouser legs apart, however wide they are.
    return p.y > 0.86f ? cloth : std::max(cloth, std::min(0.002f - std::abs(p.x), 0.815f - p.y));
  }

  float Sleeve(vec3 p) const {
    if (!HasSleeveAt(p)) return kFar;
    const vec3 q = ToArmSpace(p);
    const Ring arm = body::ArmLoft().At(q.y);
    const vec3 across(q.x, std::max(q.y + 0.01f, 0.f), q.z - arm.centreZ);
    const float distance = glm::length(across), fitted = arm.radiusZ + 0.0075f;
    const float underArm =
        Ease(0.3f, -0.8f, across.x / (distance + 1e-6f)) * Ease(0.24f, 0.1f, -q.y);
    const float room = std::max(recipe_.sleeves.At(-q.y).x - fitted, 0.f) * (1 - underArm);
    const float folds =
        1 + recipe_.gathers * std::sin(7 * std::atan2(across.x, across.z)) * Ease(0, 0.05f, -q.y);
    return std::max(distance - fitted - room * folds, PastCuff(p) - 3 * kCell);
  }

  Weights WeightsAt(vec3 p) const {
    // Below the armpit, wide cloth must not take the weights of a limb that it merely comes near.
    const Weights own = Sleeve(p) < Trunk(p)
                            ? body::ArmWeightsAt(p)
                            : body::TrunkWeightsAt({p.x, std::max(p.y, kAboveAnkle), p.z});
    const float above = Ease(1.2f, 1.26f, p.y);
    if (above == 0) return own;
    vec3 skin = Project(body::Whole, p);
    // A raised arm must not drag an armhole along.
    if (!HasSleeveAt(p))
      return Blend(own, body::WeightsAt(skin),
                   above * glm::mix(0.45f, 1.f, Ease(1.31f, 1.36f, p.y)));
    // The web under the armpit favours the arm, whose inner side it has to hide.
    skin.x +=
        std::copysign(0.006f, p.x) * Ease(1.33f, 1.28f, p.y) * Ease(0.06f, 0.1f, std::abs(p.x));
    return Blend(own, body::WeightsAt(skin), above);
  }

  float PastCuff(vec3 p) const { return -ToArmSpace(p).y - recipe_.sleeves.End(); }

 private:
  bool HasSleeveAt(vec3 p) const {
    return !recipe_.sleeves.Empty() && (p.x > 0 || !recipe_.oneSleeve);
  }

  /// The trunk, filled by `share` towards its shape at `halfWidth` from the centre line.
  static float Spanned(vec3 p, float halfWidth, float share) {
    const float skin = body::Trunk(p);
    if (share == 0 || std::abs(p.x) >= halfWidth) return skin;
    return std::min(skin, glm::mix(skin, body::Trunk({halfWidth, p.y, p.z}), share));
  }

  /// Distance to an upright elliptical tube that ends at the height `top`.
  static float Tube(vec2 across, vec2 radii, float y, float top) {
    const float scaled = glm::length(across / radii),
                slope = glm::length(across / (radii * radii)) + 1e-6f;
    const float above = std::max(y - top, 0.f);
    return scaled * (scaled - 1) / slope + above * above * 9;
  }

  float TorsoRoom(vec3 p) const {
    if (recipe_.torso.Empty()) return kFar;
    const vec3 ring = recipe_.torso.At(p.y);
    return Tube({p.x, p.z - ring.z}, vec2(ring), p.y, recipe_.torso.End());
  }

  float LegRoom(vec3 p) const {
    if (recipe_.legs.Empty()) return kFar;
    const vec3 ring = recipe_.legs.At(p.y);
    const Ring leg = body::LegLoft().At(p.y);
    const vec2 across(std::abs(p.x) - ring.z, p.z + 0.003f);
    const float room = std::max(ring.y - leg.radiusZ, 0.f);
    const float folds = recipe_.gathers * room * std::sin(7 * std::atan2(across.x, across.y));
    return Tube(across, vec2(ring), p.y, recipe_.legs.End()) - folds;
  }

  const ShellRecipe& recipe_;
};

/// Ripples that run across the passage from trunk to arm, where the weights change fastest.
vec3 ArmpitRipple(vec3 p) {
  const float near = Ease(0.09f, 0.06f, glm::distance(LeftHalf(p), vec3(0.125f, 1.31f, -0.02f)));
  if (near == 0) return vec3(0);
  const float phase = 160 * (body::Trunk(p) - body::Arms(p));
  return 0.008f * near * vec3(0, std::sin(phase), std::cos(phase));
}

/// Ripples straight stretches, and elbows and shoulders most, so that simplification leaves them
/// enough rows to bend.
vec3 Rippled(vec3 p, bool sleeved) {
  const vec3 onArm = ToArmSpace(p);
  const auto near = [&](Bone joint) {
    return Ease(0.11f, 0.07f, glm::distance(LeftHalf(p), BindPosition(joint)));
  };
  const float bending = near(Bone::ForearmL) + 0.4f * near(Bone::UpperArmL);
  return p + (sleeved ? ArmpitRipple(p) : vec3(0)) +
         0.0028f * vec3(std::sin(p.y * 55), 0, std::cos(p.y * 55)) +
         0.004f * bending * vec3(std::sin(onArm.y * 130), 0, std::cos(onArm.y * 130));
}

}  // namespace

Mesh ShapeShell(const ShellRecipe& recipe, const Field& outline, float bottom, float top) {
  const Form form(recipe);
  const bool sleeved = !recipe.sleeves.Empty();
  // A whole number of cells, so that the lattice samples the slot between the legs.
  const float halfWidth = kCell * (sleeved ? 76 : 34);
  if (sleeved) bottom = std::min(bottom, FromArmSpace({-0.08f, -recipe.sleeves.End(), 0}).y);
  const Bounds bounds{{-halfWidth, bottom - 3 * kCell, -0.14f},
                      {halfWidth, top + 3 * kCell, 0.15f}};

  Mesh mesh = Cut(SurfaceOf(form, bounds, kCell), [&](vec3 p) {
    if (!sleeved) return outline(p);
    const float onSleeve = form.Trunk(p) - form.Sleeve(p);
    if (onSleeve > 0 && -ToArmSpace(p).y > kSleeveHead) return form.PastCuff(p);
    return std::max(outline(p), std::min(form.PastCuff(p), onSleeve));
  });
  Simplify(mesh, std::clamp(mesh.TriangleCount() / kReduction, kMinTriangles, kMaxTriangles),
           [&](vec3 p) { return Rippled(p, sleeved); });

  for (Vertex& vertex : mesh.vertices) {
    const vec3 p = vertex.position;
    vertex.normal = Gradient(form, p, kCell);
    vertex.colour = vec3(glm::mix(0.9f, 1.f, Openness(form, p, vertex.normal)));
    vertex.weights = form.WeightsAt(p);
  }
  return mesh;
}

}  // namespace baker::garments
