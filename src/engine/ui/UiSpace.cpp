#include "engine/ui/UiSpace.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// The area, in the world, of one square unit of a node that is as good as invisible.
constexpr float kLeastArea = 1e-12f;

}  // namespace

Rect LocalRectOf(const Node& node) { return node.GetRect() ? node.GetRect()->LocalRect() : Rect{}; }

bool IsFlattened(const Node& node) {
  const Mat4& world = node.WorldMatrix();
  // A mesh that is turned side-on still shows its depth.
  const Vec2 x = world[0], y = world[1], z = world[2];
  const auto area = [](Vec2 a, Vec2 b) { return std::abs(a.x * b.y - a.y * b.x); };
  return area(x, y) + area(x, z) + area(y, z) < kLeastArea;
}

std::optional<Vec2> WorldToPlane(const Node& node, Vec2 world) {
  const glm::mat2 axes(node.WorldMatrix());
  if (std::abs(glm::determinant(axes)) < kLeastArea) return std::nullopt;
  return glm::inverse(axes) * (world - Vec2(node.Position()));
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 pixel) {
  const Canvas* canvas = Canvas::Of(node);
  return canvas ? WorldToPlane(node, canvas->ScreenToWorld(pixel)) : std::nullopt;
}

std::optional<Rect> ScreenRectOf(const Node& node) {
  const Canvas* canvas = Canvas::Of(node);
  if (!canvas) return std::nullopt;
  const Rect world = node.GetRect() ? node.GetRect()->WorldRect() : Rect{node.Position()};
  const Vec2 min = canvas->WorldToScreen(Vec3(world.min, 0));
  return Rect{min, canvas->WorldToScreen(Vec3(world.Max(), 0)) - min};
}

}  // namespace engine
