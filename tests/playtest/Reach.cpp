/*
 * Finds where a node lies on screen and which pixel a press must land on to get to it. The full
 * box comes from the UI rectangle or the projected meshes, is cut down by the screen and the masks
 * above, and is then sampled on a grid, with the UI's own hit test asked at each point. Only the
 * list of sampling offsets is kept between calls, so an answer holds for the scene and camera as
 * they stand at that moment.
 */
#include "playtest/Reach.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/UiRaycast.h"
#include "ui/guide/EventPermeate.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

/// Points tried on either side of a box's middle, each way.
constexpr int kTriesEachSide = 4;

// Without a main camera the box is empty, and so nothing in the world can be hit.
Rect BoxInWorld(Node& node) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return {};
  engine::Bounds bounds;
  for (const auto* renderer : node.GetAllInChildren<engine::Renderer>()) {
    if (!renderer->mesh) continue;
    // The first joint of a skin places the whole mesh closely enough.
    const std::vector<engine::Mat4> pose = renderer->Pose();
    if (!pose.empty()) bounds.Add(renderer->mesh->bounds.Transformed(pose.front()));
  }
  // A node with no mesh counts as a point at its position; `VisibleBox` later widens that to one
  // pixel.
  if (bounds.Empty()) bounds.Add(node.Position());
  const Vec2 a = camera->WorldToScreen(bounds.min), b = camera->WorldToScreen(bounds.max);
  // Projection may swap which corner is the lesser, so the corner and size are put in order here.
  return {glm::min(a, b), glm::abs(b - a)};
}

// Compares who would take the press, not what is struck: a label on a button is hit first, but the
// press belongs to the button.
bool PressReaches(Node& node, Vec2 point) {
  Node* hit = engine::FrontUiHit(point);
  Node* pressed = engine::PressTargetOf(hit);
  if (const auto* veil = pressed ? pressed->Get<EventPermeate>() : nullptr) {
    // A veil made for this node lets presses through to it, so it is enough that the node is
    // somewhere under the point.
    if (veil->target == &node) return std::ranges::count(engine::RaycastUi(point), &node) > 0;
  }
  if (engine::PressTargetOf(&node) == &node) return pressed == &node;
  // What takes no presses itself is reached when nothing foreign lies on it.
  return !hit || hit->IsWithin(&node) || node.IsWithin(hit) || (pressed && node.IsWithin(pressed));
}

/// As fractions of a box from its middle, the nearest first.
std::vector<Vec2> TrialOffsets() {
  std::vector<Vec2> offsets;
  for (int y = -kTriesEachSide; y <= kTriesEachSide; ++y) {
    for (int x = -kTriesEachSide; x <= kTriesEachSide; ++x) {
      // With four tries a side the fractions run from -4/9 to 4/9, which keeps all 81 points
      // inside the box.
      offsets.push_back(Vec2(x, y) / (2.f * kTriesEachSide + 1));
    }
  }
  std::ranges::stable_sort(offsets, {}, [](Vec2 offset) { return glm::length(offset); });
  return offsets;
}

bool IsControl(Node& node) {
  // A `Control` decides by its own state alone, so one that is not interactable is left out
  // whatever else its node carries.
  if (const auto* control = node.Get<engine::Control>()) {
    return control->IsRunning() && control->interactable;
  }
  const auto* trigger = node.Get<engine::EventTrigger>();
  return engine::PressTargetOf(&node) == &node ||
         (trigger && trigger->IsRunning() && trigger->TakesDrags());
}

}  // namespace

Rect ScreenBox(Node& node) {
  const auto rect = engine::ScreenRectOf(node);
  return rect ? *rect : BoxInWorld(node);
}

Rect VisibleBox(Node& node) {
  if (engine::IsFlattened(node)) return {};
  // A point at (100, 50) becomes the unit square from (99.5, 49.5), which the cuts below can keep.
  Rect box = ScreenBox(node);
  // A node without extent still has a place.
  if (box.Empty()) box = {box.Centre() - 0.5f, Vec2(1)};
  box = box.Intersect({Vec2(0), engine::ScreenSize()});
  // The walk starts at the parent, so a mask on the node itself does not cut its own box.
  for (Node* above = node.Parent(); above; above = above->Parent()) {
    const auto* mask = above->Get<engine::RectMask>();
    if (mask && mask->IsRunning()) box = box.Intersect(ScreenBox(*above));
  }
  return box;
}

std::optional<Vec2> PointThatHits(Node& node) {
  const Rect box = VisibleBox(node);
  if (box.Empty()) return std::nullopt;
  static const std::vector<Vec2> offsets = TrialOffsets();
  for (Vec2 offset : offsets) {
    // In a box 90 pixels wide around x = 100 the tries fall on 60, 70 and so on to 140, the middle
    // first.
    const Vec2 point = glm::round(box.Centre() + box.size * offset);
    if (PressReaches(node, point)) return point;
  }
  return std::nullopt;
}

std::vector<Node*> Controls() {
  std::vector<Node*> nodes = engine::Scene::Current().Nodes();
  std::erase_if(nodes, [](Node* node) { return !IsControl(*node); });
  return nodes;
}
