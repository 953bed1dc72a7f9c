/*
 * A small software renderer with parallel projection, for previews and icons. Framing fits a view
 * to the posed parts, and Render draws them on a Canvas, opaque parts first. The Canvas turns
 * vertices into view space, fills triangles against a depth buffer at several samples a pixel, and
 * averages the samples at the end. In view space x runs right, y up and z towards the viewer.
 */
#include "baker/models/preview/Preview.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace baker {
namespace {

struct Finish {
  vec3 shadow;
  float gloss;
};

/// In the order of `Shader`.
constexpr std::array<Finish, 4> kFinishes{{{{.80f, .62f, .60f}, .04f},
                                           {{.68f, .62f, .76f}, .05f},
                                           {{.50f, .45f, .52f}, .15f},
                                           {{.60f, .55f, .65f}, .45f}}};

// Works in view space, so the light from the upper left stays put when the view turns.
vec3 Lit(vec3 colour, vec3 normal, Shader shader) {
  if (shader == Shader::Unlit) return colour;
  static const vec3 light = glm::normalize(vec3(-.45f, .5f, .75f));
  static const vec3 halfway = glm::normalize(light + vec3(0, 0, 1));
  const Finish& finish = kFinishes[static_cast<int>(shader)];
  const float edge = 1 - std::abs(normal.z);
  const float facing = glm::dot(normal, halfway);
  // The light eases in softly: at a dot product of .35 the ease is .5, so a shadow of .80 gives
  // (.80 + 1.03) / 2 = .915.
  return colour * glm::mix(finish.shadow, vec3(1.03f), Ease(-.25f, .95f, glm::dot(normal, light))) +
         edge * edge * edge * .22f * Ease(-.3f, .6f, normal.x) * vec3(1, .92f, .95f) +
         (facing > .75f ? finish.gloss * std::pow(facing, 28.f) : 0);
}

mat4 Orientation(const View& view) {
  // The yaw acts on a point first and the pitch second, so a model turns about its own upright
  // axis before it tilts.
  return glm::rotate(glm::rotate(mat4(1), glm::radians(view.pitch), {1, 0, 0}),
                     glm::radians(view.yaw), {0, 1, 0});
}

float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

/// Colour and depth at the view's full number of samples.
class Canvas {
 public:
  explicit Canvas(const View& view)
      : view_(view),
        size_(view.size * view.smoothing),
        colours_(size_.x * size_.y, vec4(0)),
        depths_(colours_.size(), -1e9f) {}

  void Draw(const Part& part, const Pose& pose) {
    Mesh mesh = Posed(part.mesh, pose);
    const glm::mat3 orientation(Orientation(view_));
    for (Vertex& vertex : mesh.vertices) {
      // Fits `span` metres to the canvas height and puts the view's centre in the middle. Depth is
      // scaled alike, and a greater z is nearer.
      vertex.position = orientation * (vertex.position - view_.centre) * (size_.y / view_.span) +
                        vec3(size_, 0) / 2.f;
      vertex.normal = orientation * vertex.normal;
    }
    for (auto i = mesh.indices.begin(); i != mesh.indices.end(); i += 3) {
      DrawTriangle(mesh.vertices[i[0]], mesh.vertices[i[1]], mesh.vertices[i[2]], part.material);
    }
  }

  engine::Bitmap Resolve() const {
    const int side = view_.smoothing;
    engine::Bitmap bitmap(view_.size.x, view_.size.y);
    for (int y = 0; y < view_.size.y; ++y) {
      for (int x = 0; x < view_.size.x; ++x) {
        vec4 sum(0);
        for (int row = y * side; row < (y + 1) * side; ++row) {
          for (int i = 0; i < side; ++i) sum += colours_[row * size_.x + x * side + i];
        }
        if (sum.a <= 0) continue;
        // Dividing by the summed alpha undoes the premultiplication. With 2 by 2 samples of which
        // one is opaque red, the pixel is pure red at alpha .25, not darkened.
        bitmap.At(x, y) = engine::Color::From(vec4(vec3(sum) / sum.a, sum.a / side / side)).To32();
      }
    }
    return bitmap;
  }

 private:
  void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Material& material) {
    const vec2 origin(a.position);
    const vec2 toB = vec2(b.position) - origin;
    const vec2 toC = vec2(c.position) - origin;
    const float area = Cross(toB, toC);
    // The area is positive for triangles that face the viewer. Rejecting zero also protects the
    // division below.
    if (area == 0 || (area < 0 && !material.doubleSided)) return;
    // Limits the loop to samples whose centres are in the box: an extent from 2.3 to 5.2 covers
    // samples 2 to 4, with centres 2.5 to 4.5.
    const vec2 low = glm::ceil(origin + glm::min(vec2(0), glm::min(toB, toC)) - .5f);
    const vec2 high = glm::floor(origin + glm::max(vec2(0), glm::max(toB, toC)) - .5f);
    const glm::ivec2 from = glm::max(glm::ivec2(low), 0);
    const glm::ivec2 to = glm::min(glm::ivec2(high), size_ - 1);
    const float perArea = 1 / area;
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) {
        const vec2 offset = (vec2(x, y) + .5f - origin) * perArea;
        const float u = Cross(offset, toC);
        const float v = Cross(toB, offset);
        // The slight tolerance keeps rounding from opening gaps along edges that triangles share.
        if (std::min(std::min(u, v), 1 - u - v) < -1e-6f) continue;
        const auto mix = [&](auto member) {
          return a.*member * (1 - u - v) + b.*member * u + c.*member * v;
        };
        const int sample = y * size_.x + x;
        const vec3 position = mix(&Vertex::position);
        // At equal depth the earlier triangle stays.
        if (position.z <= depths_[sample]) continue;
        // The sign turns the normal towards the viewer on the back of a double-sided triangle.
        const vec3 normal = Direction(mix(&Vertex::normal)) * glm::sign(area);
        Shade(sample, {position, normal, mix(&Vertex::uv), mix(&Vertex::colour)}, material);
      }
    }
  }

  void Shade(int sample, const Vertex& point, const Material& material) {
    vec4 colour = material.colour.ToVec4() * vec4(point.colour, 1);
    if (material.picture.bitmap) {
      colour *= material.picture.bitmap->Sample({point.uv.x, 1 - point.uv.y}).ToVec4();
    }
    // Returns before the depth is written, so a cut-out hole does not hide what lies behind.
    if (material.alpha == Alpha::Mask && colour.a < .5f) return;
    const vec4 lit(glm::min(Lit(colour, point.normal, material.shader), 1.f), 1);
    if (material.alpha == Alpha::Blend) {
      // Blended samples leave the depth alone, so they layer in drawing order. Half-opaque paint
      // on an empty sample gives half the colour at alpha .5, which keeps it premultiplied.
      colours_[sample] = glm::mix(colours_[sample], lit, colour.a);
    } else {
      colours_[sample] = lit;
      depths_[sample] = point.position.z;
    }
  }

  View view_;
  glm::ivec2 size_;
  /// Premultiplied by alpha.
  std::vector<vec4> colours_;
  std::vector<float> depths_;
};

}  // namespace

View Framing(std::span<const Part> parts, const Pose& pose, View view, float margin) {
  const glm::mat3 orientation(Orientation(view));
  Bounds seen;
  for (const Part& part : parts) {
    if (!part.active) continue;
    for (const Vertex& v : Posed(part.mesh, pose).vertices) seen.Add(orientation * v.position);
  }
  // The bounds are measured in the turned view, while Draw subtracts the centre before turning.
  // The transpose, a rotation's inverse, takes it back.
  view.centre = glm::transpose(orientation) * seen.Centre();
  // The width is converted to the height it needs at this aspect: 1 m high by 2 m wide in a square
  // view with a margin of .04 gives 2 / .92, about 2.17.
  view.span = std::max(seen.Size().y, seen.Size().x * view.size.y / view.size.x) / (1 - 2 * margin);
  return view;
}

engine::Bitmap Render(std::span<const Part> parts, const Pose& pose, const View& view) {
  Canvas canvas(view);
  // Opaque parts must come first: their depths hide blended parts behind them, and blending needs
  // their colours underneath.
  for (const bool blended : {false, true}) {
    for (const Part& part : parts) {
      if (part.active && (part.material.alpha == Alpha::Blend) == blended) canvas.Draw(part, pose);
    }
  }
  return canvas.Resolve();
}

}  // namespace baker
