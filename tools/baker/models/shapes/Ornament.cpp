/*
 * Builds nested shapes into two meshes, one for a tint to change and one of trim. Build joins a
 * shape's primitive, motif and children in its own space, then copies, places and mirrors them as
 * a whole, while colour and trim are handed down in Context. BuildOrnament then skins both meshes
 * to what the item follows.
 */
#include "baker/models/shapes/Ornament.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "baker/models/figure/Body.h"
#include "baker/models/rig/Stance.h"
#include "baker/models/shapes/Primitives.h"

namespace baker {
namespace {

constexpr int kDeepestNesting = 16;

/// What a shape takes from the one around it.
struct Context {
  const Yaml& motifs;
  int detail;
  engine::Color colour;
  bool trim = false;
  int depth = 0;
};

// `from` is a copy, which lets an ornament be added to itself, as mirroring does.
void Add(Ornament& to, Ornament from, const mat4& placement = mat4(1)) {
  from.tinted.Transform(placement);
  from.trim.Transform(placement);
  to.tinted.Append(from.tinted);
  to.trim.Append(from.trim);
}

// Scales first, then turns, then moves.
mat4 Placement(const Yaml& yaml) {
  vec3 scale(1);
  if (yaml.Has("scale")) {
    scale = yaml["scale"].IsList() ? yaml["scale"].As<vec3>() : vec3(yaml["scale"].As<float>());
  }
  return glm::translate(mat4(1), yaml.Get("at", vec3(0)) * kMillimetre) *
         glm::scale(glm::mat4_cast(Turn(yaml.Get("turn", vec3(0)))), scale);
}

/// Even steps along the path; each copy's +z looks away from the y axis.
std::vector<mat4> PlacesAlong(const Yaml& yaml, int count) {
  constexpr int kSamples = 400;
  const Curve path = ReadPath(yaml);
  std::vector<float> travelled{0};
  for (int i = 0; i < kSamples; ++i) {
    const float step = glm::distance(path(1.f * i / kSamples), path((i + 1.f) / kSamples));
    travelled.push_back(travelled.back() + step);
  }
  std::vector<mat4> places;
  for (int i = 0; i < count; ++i) {
    // The end of the path is left free, so a closed one gets no doubled copy: 4 copies on a length
    // of 100 stand at 0, 25, 50 and 75.
    const auto reached = std::ranges::lower_bound(travelled, travelled.back() * i / count);
    const vec3 p = path(static_cast<float>(reached - travelled.begin()) / kSamples);
    places.push_back(glm::rotate(glm::translate(mat4(1), p), std::atan2(p.x, p.z), {0, 1, 0}));
  }
  return places;
}

std::vector<mat4> Copies(const Yaml& shape) {
  if (!shape.Has("copies")) return {mat4(1)};
  const Yaml copies = shape["copies"];
  copies.AllowOnly({"count", "along", "at", "turn", "scale"});
  const int count = copies["count"].As<int>();
  if (copies.Has("along")) return PlacesAlong(copies["along"], count);
  // Each copy steps on from the last in that one's own space: with a scale of .5 the sizes run 1,
  // .5, .25, and a turn bends the row.
  std::vector<mat4> places{mat4(1)};
  while (std::ssize(places) < count) places.push_back(places.back() * Placement(copies));
  return places;
}

/// True of half the triangles round the pole of a ball, a lathe or a cushion.
bool HasNoArea(const Vertex& a, const Vertex& b, const Vertex& c) {
  // The length is twice the area, so legs of .1 mm at a right angle come near the limit.
  return glm::length(glm::cross(b.position - a.position, c.position - a.position)) < 1e-8f;
}

Ornament Build(const Yaml& shape, Context context) {
  shape.AllowOnly({"ball",  "lathe",  "cushion", "tube",   "shoe",   "use",   "shapes", "sides",
                   "steps", "radius", "facing",  "ripple", "depth",  "heart", "colour", "trim",
                   "at",    "turn",   "scale",   "copies", "mirror", "box"});
  // The context is a copy, so this counts levels, not shapes. The 17th is refused, where a motif
  // inside itself would otherwise never end.
  if (++context.depth > kDeepestNesting) shape.Refuse("a motif uses itself");
  context.colour = shape.Get("colour", shape.Get("trim", context.colour));
  // A plain `colour` inside trim leads back to the tinted mesh; a shape with neither stays with
  // its surroundings.
  context.trim = shape.Has("trim") || (context.trim && !shape.Has("colour"));

  Ornament one;
  Mesh& own = context.trim ? one.trim : one.tinted;
  own = BuildPrimitive(shape, context.detail);
  own.DropTriangles(HasNoArea);
  // Done before motifs and children join, as these have been given their own colours.
  own.Tint(context.colour.ToVec4());
  if (shape.Has("use")) Add(one, Build(context.motifs[shape["use"].As<std::string>()], context));
  for (const Yaml& child : shape.Items("shapes")) Add(one, Build(child, context));

  Ornament all;
  // Copies are laid out in the shape's own space, then the whole row is placed.
  for (const mat4& copy : Copies(shape)) Add(all, one, Placement(shape) * copy);
  // Mirrors across x = 0 of the surrounding space and keeps the original.
  if (shape.Get("mirror", false)) Add(all, all, glm::scale(mat4(1), {-1, 1, 1}));
  return all;
}

mat4 ArmSpace() {
  const vec3 origin = FromArmSpace({});
  const auto axis = [&](vec3 unit) { return vec4(FromArmSpace(unit) - origin, 0); };
  return {axis({1, 0, 0}), axis({0, 1, 0}), axis({0, 0, 1}), vec4(origin, 1)};
}

void Attach(Mesh& mesh, const Yaml& follows) {
  const auto name = follows.As<std::string>();
  if (name == "Trunk") return mesh.Skin(body::TrunkWeightsAt);
  if (name == "ArmL" || name == "ArmR") {
    mesh.Transform(ArmSpace());
    // Both arms are described as the left one, so the right is flipped before its weights are
    // found.
    if (name == "ArmR") mesh = mesh.Mirrored();
    return mesh.Skin(body::ArmWeightsAt);
  }
  const std::optional<Bone> bone = BoneNamed(name);
  if (!bone) follows.Refuse("the body has no bone \"" + name + "\"");
  // Shapes on a grip are built round its joint; for other bones they already lie at their place on
  // the body.
  if (bone == Bone::GripL || bone == Bone::GripR) {
    mesh.Transform(glm::translate(mat4(1), BindPosition(*bone)));
  }
  mesh.Skin([&](vec3) { return *bone; });
}

}  // namespace

Ornament BuildShapes(const Yaml& item, const Yaml& motifs, int detail) {
  Ornament ornament;
  for (const Yaml& shape : item["shapes"].Items()) {
    Add(ornament, Build(shape, {motifs, detail, item["colour"].As<engine::Color>()}));
  }
  return ornament;
}

Ornament BuildOrnament(const Yaml& item, const Yaml& motifs, int detail) {
  Ornament ornament = BuildShapes(item, motifs, detail);
  if (ornament.tinted.indices.empty()) item.Refuse("some shape must not be trim, to take the tint");
  Attach(ornament.tinted, item["follows"]);
  Attach(ornament.trim, item["follows"]);
  return ornament;
}

}  // namespace baker
