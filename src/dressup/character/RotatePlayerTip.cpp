/*
 * Spreads the hint's parts once on creation, then glides the hint on each camera change, with the
 * handler bound only while enabled.
 */
#include "dressup/character/RotatePlayerTip.h"

#include "core/storage/RoleData.h"
#include "engine/device/Device.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

using engine::Vec3;

void RotatePlayerTip::OnCreate() {
  Item = GetNode()->At("Item");
  const engine::Vec2 screen = engine::ScreenSize();
  // Relative to a 720 by 1280 screen: 1536 by 2048 gives 0.75 / 0.5625, about 1.33, so a child at
  // x = 3 moves to x = 4.
  const float breadth = (screen.x / screen.y) / (720.f / 1280);
  for (engine::Node* child : Item->Children()) {
    child->SetPosition(child->Position() * Vec3(breadth, 1, 1));
  }
}

void RotatePlayerTip::OnEnable() {
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::CameraTransState,
                             {this, &RotatePlayerTip::CameraTransChange}, /*firstCall=*/true);
}

void RotatePlayerTip::OnDisable() {
  SC::GetC<RoleData>()->UnBind(StoreKeyLocal::CameraTransState,
                               {this, &RotatePlayerTip::CameraTransChange});
}

void RotatePlayerTip::CameraTransChange() {
  // A glide from the previous change may still be running.
  engine::KillTweens(Item.Get());
  engine::TweenPosition(Item, Item->Position() * Vec3(1, 0, 1), time);
}

void RotatePlayerTip::Describe(engine::Fields& fields) { fields.Add("time", time); }
