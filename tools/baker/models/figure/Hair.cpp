/*
 * Builds one hair style as a close cap plus locks swept along curves. Fans spread their locks
 * between guide courses over the scalp, and tails wind theirs round a free axis; both hand a path
 * and an outward direction to Lock, which shapes and shades the mesh. BuildHair picks between them
 * by the keys of each group, mirrors where asked, and weights the whole to the bones at the end.
 */
#include "baker/models/figure/Hair.h"

#include <algorithm>
#include <cmath>

#include "baker/models/figure/Body.h"
#include "baker/models/geometry/Surfaces.h"

namespace baker {
namespace {

// These nearly match the skull ellipsoid in HeadShape::Distance. If that one changes, these must
// follow, or hair sinks into the head or floats off it.
constexpr vec3 kSkullCentre(0, 1.634f, 0);
constexpr vec3 kSkullRadii(.094f, .103f, .103f);
constexpr vec3 kDepthColour(.80f, .70f, .72f);
constexpr vec3 kRootColour(.91f, .87f, .88f);
/// Room for clothes between the body and the middle of a lock.
constexpr float kBodyClearance = .024f;

// Angles are in degrees. Azimuth 0 points to +z, the face, and 90 to +x; elevation 90 is straight
// up.
vec3 Bearing(float azimuth, float elevation) {
  const vec2 angle = glm::radians(vec2(azimuth, elevation));
  return {std::sin(angle.x) * std::cos(angle.y), std::sin(angle.y),
          std::cos(angle.x) * std::cos(angle.y)};
}

vec3 OnScalp(vec3 bearing, float lift) {
  // Locks start flat at the parting; the extra height keeps the crown round all the same.
  bearing = Direction(bearing);
  const float crown = .011f * Ease(.72f, 1.02f, bearing.y);
  return kSkullCentre + bearing * (kSkullRadii + lift + crown);
}

/// Away from the skull, or from the line that hangs below it.
vec3 Outwards(vec3 p) {
  // Below the skull's centre the reference point takes the height of p, so the result is level
  // there. It also slides 20 mm back between heights 1.6 and 1.5.
  return Direction(p - vec3(0, std::min(p.y, kSkullCentre.y), -.02f * Ease(1.6f, 1.5f, p.y)));
}

/// A repeatable value from -1 to 1 that differs from lock to lock.
float Variation(int lock) { return std::sin(lock * 2.4f + .7f); }

/// A lock's course: bearings from the skull's centre, and (lift, drop) at each.
struct Guide {
  std::vector<vec3> bearings;
  std::vector<vec3> offsets;
};

Guide ReadGuide(const Yaml& yaml) {
  Guide guide;
  for (const Yaml& item : yaml.Items()) {
    // Azimuth and elevation in degrees, then lift and drop in millimetres: a point of 30, 45, 8,
    // 20 is lifted .008 and dropped .02.
    const auto point = item.As<vec4>();
    guide.bearings.push_back(Bearing(point.x, point.y));
    guide.offsets.push_back(vec3(point.z, point.w, 0) / 1000.f);
  }
  if (guide.bearings.size() < 2) yaml.Refuse("a guide needs two points");
  return guide;
}

Guide Between(const std::vector<Guide>& guides, float share) {
  // With three guides a share of .25 gives place .5, halfway between the first two. At share 1 the
  // place is the last guide itself, and ceil keeps `next` within the list.
  const float place = share * (guides.size() - 1);
  Guide guide = guides[static_cast<std::size_t>(place)];
  const Guide& next = guides[static_cast<std::size_t>(std::ceil(place))];
  for (std::size_t i = 0; i < guide.bearings.size(); ++i) {
    // Mixing two unit vectors shortens them, hence the new normalisation.
    guide.bearings[i] = Direction(glm::mix(guide.bearings[i], next.bearings[i], glm::fract(place)));
    guide.offsets[i] = glm::mix(guide.offsets[i], next.offsets[i], glm::fract(place));
  }
  return guide;
}

struct LockShape {
  float width;
  // Taken as a share of the width: 20 mm at the default .42 is 8.4 mm thick.
  float thickness;
  /// Where the lock begins to narrow to its tip.
  float taper;
  int steps;
};

LockShape ReadLockShape(const Yaml& yaml) {
  const float width = yaml["width"].As<float>() / 1000;
  return {width, width * yaml.Get("round", .42f), yaml.Get("taper", .6f), yaml.Get("steps", 14)};
}

/// Normals lean towards `facing`, so that light models the whole head of hair before its locks.
Mesh Lock(const Curve& path, const LockShape& shape, float shade,
          const std::function<vec3(float, vec3)>& facing) {
  Mesh lock = Sweep(path, 4, shape.steps, [&](float t, vec3 centre) {
    // With a taper of .6, t = .8 gives tip .5 and size .76. The end keeps 3% of its size, so the
    // tip does not collapse to a point.
    const float tip = std::max(0.f, (t - shape.taper) / (1 - shape.taper));
    const float size = 1 - .97f * tip * tip;
    // The root starts at a tenth of its thickness and is full from t = .2, so that it lies flat on
    // the cap.
    const float rise = glm::mix(.1f, 1.f, Ease(0, .2f, t));
    return Section{shape.width * size, shape.thickness * size * rise, facing(t, centre)};
  });
  for (Vertex& vertex : lock.vertices) {
    // This relies on Sweep storing the position along the path in v.
    const vec3 out = facing(vertex.uv.y, path(vertex.uv.y));
    const float exposure = glm::dot(vertex.normal, out);
    vertex.colour = shade * glm::mix(kDepthColour, vec3(1), Ease(-.9f, .6f, exposure));
    // Vertices that face the skull keep their normals. Adding 1.1 times the opposite direction
    // would flip them outwards and light the underside.
    if (exposure > -.5f) vertex.normal = Direction(vertex.normal + out * 1.1f);
    // Roots are shaded like the cap, or each would show as a tooth along the parting.
    const float root = Ease(.16f, 0, vertex.uv.y);
    vertex.colour = glm::mix(vertex.colour, kRootColour, root);
    vertex.normal = Direction(glm::mix(vertex.normal, out, root));
  }
  return lock;
}

Mesh Fan(const Yaml& yaml) {
  yaml.AllowOnly(
      {"guides", "count", "width", "round", "taper", "steps", "wave", "ragged", "mirror"});
  std::vector<Guide> guides;
  for (const Yaml& guide : yaml["guides"].Items()) {
    guides.push_back(ReadGuide(guide));
    // Between reads the points of two guides by one shared index.
    if (guides.back().bearings.size() != guides.front().bearings.size()) {
      guide.Refuse("the guides of a fan need equally many points");
    }
  }
  if (guides.empty()) yaml.Refuse("a fan needs a guide");
  const int count = yaml.Get("count", 1);
  // Amplitude and wavelength in millimetres, then the phase step per lock in radians. The default
  // has no amplitude, and its wavelength keeps the division below defined.
  const vec3 wave = yaml.Get("wave", vec3(0, 100, 0)) / vec3(1000, 1000, 1);
  const float ragged = yaml.Get("ragged", 0.f);
  Mesh fan;
  for (int i = 0; i < count; ++i) {
    // Five locks take shares 0, .25 up to 1. A single lock takes share 0, the first guide.
    const Guide guide = Between(guides, i / std::max(1.f, count - 1.f));
    const Curve bearing = Spline(guide.bearings);
    const Curve offset = Spline(guide.offsets);
    const Curve path = [&](float t) {
      // Each use of Variation has its own offset, so length, lift, drop and shade do not change in
      // step. With ragged .2 and a variation of 0 the lock ends at .9 of its course.
      t *= 1 - ragged * (.5f + .5f * Variation(i + 1));
      const float lift = offset(t).x * (1 + .10f * Variation(i));
      const float drop = offset(t).y * (1 + .05f * Variation(i + 7));
      vec3 p = OnScalp(bearing(t), lift) - vec3(0, drop, 0);
      // Phase follows height, not t, so that neighbouring locks wave together at one level, apart
      // from the step per lock.
      const float phase = (kSkullCentre.y - p.y) / wave.y * 2 * kPi + wave.z * i;
      const vec3 sideways = glm::cross(Outwards(p), vec3(0, 1, 0));
      p += (Outwards(p) * std::sin(phase) + sideways * std::cos(phase) * .7f) * wave.x *
           Ease(1.68f, 1.54f, p.y);
      // Tested after the wave, so a wave cannot carry the lock into the body. The height test
      // comes first and spares higher points the costly field.
      const bool touches = p.y < 1.47f && body::Torso(p) < kBodyClearance;
      return touches ? Project(body::Torso, p, kBodyClearance) : p;
    };
    fan.Append(Lock(path, ReadLockShape(yaml), .96f + .04f * Variation(i + 3),
                    [](float, vec3 centre) { return Outwards(centre); }));
  }
  return fan;
}

Mesh Tail(const Yaml& yaml) {
  yaml.AllowOnly({"path", "twist", "count", "width", "round", "taper", "steps", "mirror"});
  std::vector<vec3> points;
  std::vector<vec3> radii;
  for (const Yaml& item : yaml["path"].Items()) {
    points.emplace_back(item.As<vec4>() / 1000.f);
    radii.emplace_back(item.As<vec4>().w / 1000);
  }
  if (points.size() < 2) yaml.Refuse("a tail needs two points");
  const Curve axis = Spline(points);
  const Curve radius = Spline(radii);
  const vec3 normal = glm::cross(points[1] - points[0], points.back() - points[0]);
  const int count = yaml["count"].As<int>();
  const float twist = yaml.Get("twist", 0.f);
  Mesh tail;
  for (int i = 0; i < count; ++i) {
    // Locks stand evenly round the axis and turn with it: with count 3 and twist .5, lock 1 goes
    // from 120 to 300 degrees. The unused second parameter lets both Lock and the path below call
    // this.
    const auto facing = [&](float t, vec3 = {}) {
      const vec3 along = Direction(axis(t + .02f) - axis(t - .02f));
      const vec3 up = Direction(glm::cross(along, Direction(normal)));
      const float angle = (static_cast<float>(i) / count + twist * t) * 2 * kPi;
      return up * std::cos(angle) + glm::cross(along, up) * std::sin(angle);
    };
    const Curve path = [&](float t) {
      t = glm::clamp(t, 0.f, 1.f);
      // Lengths vary between 94% and 100% of the axis, so the ends are not cut level.
      return axis(t * (.97f + .03f * Variation(i))) + facing(t) * radius(t).x;
    };
    tail.Append(Lock(path, ReadLockShape(yaml), .96f + .04f * Variation(i), facing));
  }
  return tail;
}

Mesh Cap() {
  Mesh cap = Grid(28, 7, [](float u, float v) {
    const float azimuth = u * 360 - 180;
    const float round = std::abs(azimuth);
    // The edge lies at 38 degrees above the forehead, -14 at the sides and -60 behind. The last
    // row is lifted 1.5 mm instead of 5, which brings the rim down to the skin.
    const float hairline = 38 - 52 * Ease(22, 84, round) - 46 * Ease(92, 135, round);
    return OnScalp(Bearing(azimuth, glm::mix(90.f, hairline, v)), v < 1 ? .005f : .0015f);
  });
  // One UV for the whole cap gives it a single even tone from the strand picture, in the colour
  // that the lock roots fade to.
  for (Vertex& vertex : cap.vertices) vertex.uv = {.25f, .05f};
  cap.Tint(kRootColour);
  return cap;
}

}  // namespace

Mesh BuildHair(const Yaml& style) {
  style.AllowOnly({"name", "shine", "locks"});
  Mesh hair = Cap();
  for (const Yaml& group : style["locks"].Items()) {
    const Mesh locks = group.Has("path") ? Tail(group) : Fan(group);
    hair.Append(locks);
    if (group.Get("mirror", false)) hair.Append(locks.Mirrored());
  }
  // Done once everything is joined, so mirrored locks are covered too. Hair follows the head above
  // 1.56, the chest below 1.38, and a mix in between.
  hair.Skin([](vec3 p) { return Blend(Bone::Head, Bone::Chest, Ease(1.56f, 1.38f, p.y)); });
  return hair;
}

}  // namespace baker
