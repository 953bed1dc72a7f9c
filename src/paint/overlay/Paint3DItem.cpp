/*
 * Places a node on the surface under a screen position and relays drags to the scroll view above
 * this item in the hierarchy. The view is looked up once, at creation; without one the drag
 * handlers do nothing. The begin and end of a drag are relayed wherever the pointer is, the moves
 * between them only while it is inside the view.
 */
#include "paint/overlay/Paint3DItem.h"

#include "core/facade/SmallManager.h"
#include "core/registry/SC.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/ScrollView.h"

using engine::PointerEvent;

namespace {

constexpr float kDesignWidth = 720;

}  // namespace

void Paint3DItem::Init(std::string id, bool move) {
  ID = std::move(id);
  CanMove = move;
}

void Paint3DItem::PaintAt(engine::Vec2 screenPosition) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || !Item) return;
  if (engine::Input::Get().TouchCount() > 0) {
    // The offset is scaled from the design width to the real one: 50 becomes 100 pixels on a
    // screen 1440 wide. Without touches, as with a mouse, none is added.
    screenPosition.y += ScreenPosOffset * engine::ScreenSize().x / kDesignWidth;
  }
  if (const auto hit = engine::Raycast(camera->ScreenRay(screenPosition), layers)) {
    const engine::Vec3 place = hit->point + hit->normal * HitWorldPosOffset;
    engine::LogDebug("({}, {}, {})", place.x, place.y, place.z);
    Item->SetPosition(place);
  } else {
    Item->SetPosition(camera->ScreenToWorld({screenPosition, 0}));
  }
}

void Paint3DItem::OnBeginDrag(const PointerEvent& event) {
  if (scrollView) scrollView->OnBeginDrag(event);
}

void Paint3DItem::OnDrag(const PointerEvent& event) {
  if (!scrollView) return;
  // Measured each time: a brush panel slides, and lies flat behind its tab when its cells are made.
  const engine::Rect area = scrollView->GetNode()->GetRect()->WorldRect();
  const engine::Vec2 point = SC::GetC<SmallManager>()->UIScreenToWorldPoint({event.position, 0});
  // Clamping leaves a point unchanged only inside the rectangle, so this is the inside test, edges
  // included.
  if (point == glm::clamp(point, area.min, area.Max())) scrollView->OnDrag(event);
}

void Paint3DItem::OnEndDrag(const PointerEvent& event) {
  if (scrollView) scrollView->OnEndDrag(event);
}

void Paint3DItem::Describe(engine::Fields& fields) {
  fields.Add("Item", Item).Add("layers", layers).Add("ScreenPosOffset", ScreenPosOffset);
  fields.Add("HitWorldPosOffset", HitWorldPosOffset);
}

void Paint3DItem::OnCreate() { scrollView = GetNode()->GetInParents<engine::ScrollView>(); }
