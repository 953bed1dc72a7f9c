/*
 * Converts points through the main camera and finds the UI nodes under a screen point. For the
 * pointer's world position, GetScreenPos supplies the depth of a given point and MouseToWorld
 * joins it to the pointer's x and y, so the result lies under the pointer at that depth.
 */
#include "core/helpers/ScreenHelper.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/events/UiRaycast.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;

Vec3 ScreenHelper::GetScreenPos(Vec3 worldPos) {
  return engine::Camera::Main()->WorldToScreen(worldPos);
}

Vec3 ScreenHelper::MouseToWorld(Vec3 screenPos) {
  const Vec2 pointer = engine::Input::Get().PointerPosition();
  // Only the z of `screenPos` is used.
  return engine::Camera::Main()->ScreenToWorld({pointer, screenPos.z});
}

Vec3 ScreenHelper::GetMouseWorldPos(const Node* item) { return GetMouseWorldPos(item->Position()); }

Vec3 ScreenHelper::GetMouseWorldPos(Vec3 pos) { return MouseToWorld(GetScreenPos(pos)); }

Vec3 ScreenHelper::GetMouseWorldPos(float z) { return GetMouseWorldPos(Vec3(0, 0, z)); }

std::vector<Node*> ScreenHelper::RaycastGui(Vec2 screenPosition, engine::LayerMask guiLayers) {
  std::vector<Node*> hits = engine::RaycastUi(screenPosition);
  std::erase_if(hits, [=](const Node* hit) { return !guiLayers.Has(hit->Layer()); });
  return hits;
}

bool ScreenHelper::PointOverGui(Vec2 screenPosition, engine::LayerMask guiLayers) {
  // An empty mask stands for GuiLayers here; RaycastGui makes no such replacement.
  return !RaycastGui(screenPosition, guiLayers.bits == 0 ? GuiLayers : guiLayers).empty();
}

bool ScreenHelper::RaycastItem(Vec2 screenPosition, std::string_view name) {
  // No layer filter applies, and the named node need not be the topmost hit.
  return std::ranges::count(engine::RaycastUi(screenPosition), name, &Node::Name) > 0;
}
