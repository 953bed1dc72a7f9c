/*
 * Finds the nodes under a screen pixel by walking the node trees of the root canvases. CollectHits
 * gathers them in drawing order, RaycastUi reverses that to put the front first, and FrontUiHit
 * picks the first node that does not let touches through.
 */
#include "engine/ui/events/UiRaycast.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {
namespace {

// False as well when the point cannot be mapped onto the node's plane.
bool Covers(const Node& node, const Rect& area, Vec2 world) {
  const auto point = WorldToPlane(node, world);
  return point && area.Contains(*point);
}

/// Appends in drawing order.
void CollectHits(Node& node, Vec2 world, std::vector<Node*>& hits) {
  if (!node.IsActive()) return;
  bool hit = false;
  bool masked = false;
  for (const auto& component : node.Components()) {
    if (!component->IsRunning()) continue;
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
      hit |= graphic->touchable &&
             Covers(node, Outset(LocalRectOf(node), graphic->touchOutset), world);
    } else if (const auto* mask = dynamic_cast<const RectMask*>(component.get())) {
      masked |= !Covers(node, mask->Area(), world);
    } else if (const auto* group = dynamic_cast<const UiGroup*>(component.get())) {
      // Leaves out the node and everything below it, even if a graphic on the node was already
      // hit.
      if (!group->touchable) return;
    }
  }
  if (hit) hits.push_back(&node);
  // A mask cuts off only the children; the node itself has been added above. Both flags are acted
  // on after the loop, so the order of graphic and mask does not matter.
  if (masked) return;
  for (int i = 0; i < node.ChildCount(); ++i) CollectHits(*node.Child(i), world, hits);
}

}  // namespace

std::vector<Node*> RaycastUi(Vec2 pixel) {
  std::vector<Node*> hits;
  for (const Canvas* canvas : Canvas::Roots()) {
    CollectHits(*canvas->GetNode(), canvas->ScreenToWorld(pixel), hits);
  }
  // Children now come before their parents, later siblings before earlier ones, and later canvases
  // before earlier ones.
  std::ranges::reverse(hits);
  return hits;
}

Node* FrontUiHit(Vec2 pixel) {
  for (Node* hit : RaycastUi(pixel)) {
    const auto* area = hit->Get<TouchArea>();
    // A pass-through area gives way to the next hit behind it, which may be its own parent.
    if (!area || !area->passThrough) return hit;
  }
  return nullptr;
}

}  // namespace engine
