#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Layers.h"

namespace engine {
class Node;
}

/// The pointer, the main camera and hits on the UI; a part of CHelper. Screen points are pixels.
class ScreenHelper {
 public:
  static constexpr engine::LayerMask GuiLayers = engine::LayerMask::Only(engine::kUiLayer);

  /// With the depth as z.
  static engine::Vec3 GetScreenPos(engine::Vec3 worldPos);
  /// The world point under the pointer, at the depth `screenPos.z`.
  static engine::Vec3 MouseToWorld(engine::Vec3 screenPos);
  /// The same at the depth of a node, of a world point, and of the world point (0, 0, z).
  static engine::Vec3 GetMouseWorldPos(const engine::Node* item);
  static engine::Vec3 GetMouseWorldPos(engine::Vec3 pos);
  static engine::Vec3 GetMouseWorldPos(float z);

  /// The UI nodes on those layers that lie under the point, front first.
  static std::vector<engine::Node*> RaycastGui(engine::Vec2 screenPosition,
                                               engine::LayerMask guiLayers);
  /// An empty mask stands for GuiLayers.
  static bool PointOverGui(engine::Vec2 screenPosition, engine::LayerMask guiLayers = GuiLayers);
  /// Whether a UI node of that name lies under the point, covered or not.
  static bool RaycastItem(engine::Vec2 screenPosition, std::string_view name);
  static bool PointOnItem(engine::Vec2 screenPosition, std::string_view name) {
    return RaycastItem(screenPosition, name);
  }
};
