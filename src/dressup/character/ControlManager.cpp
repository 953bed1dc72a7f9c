/*
 * Follows the pointer frame by frame and passes its movement to PlayerManager::Rotate while a drag
 * lasts. Update hands a new press to Press, which drops it over a masking UI element and otherwise
 * casts a ray to see whether it may turn the character. RotateStart carries that answer into the
 * following frames until the release.
 */
#include "dressup/character/ControlManager.h"

#include "core/helpers/ScreenHelper.h"
#include "core/storage/RoleData.h"
#include "core/types/GameLayers.h"
#include "dressup/character/PlayerManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/Fields.h"

namespace {

void AnnounceDrag(bool dragging) { SC::GetC<RoleData>()->SetRoleTempData("RotateStart", dragging); }

}  // namespace

void ControlManager::Update() {
  const engine::Input& input = engine::Input::Get();
  // A second finger ends the drag, and turning resumes only with a new press.
  if (IsStop || input.TouchCount() >= 2) {
    RotateStart = false;
    return;
  }
  const engine::Vec2 pointer = input.PointerPosition();
  if (input.PointerDown()) Press(pointer);
  if (input.PointerUp()) {
    RotateStart = false;
    AnnounceDrag(false);
  }
  // The release is handled above, so its frame turns nothing. LastPos moves along: x going 100,
  // 110, 125 passes on steps of 10 and 15.
  if (RotateStart && input.PointerHeld()) {
    SC::GetC<PlayerManager>()->Rotate(std::exchange(LastPos, pointer), pointer, RotateSpeed);
  }
}

void ControlManager::Press(engine::Vec2 pointer) {
  constexpr float kReach = 1000;
  if (!ScreenHelper::RaycastGui(pointer, MaskLayers).empty()) return;
  LastPos = pointer;
  RotateStart = engine::Raycast(engine::Camera::Main()->ScreenRay(pointer),
                                engine::LayerMask::Only(kMapLayer), kReach)
                    .has_value();
  AnnounceDrag(true);
}

void ControlManager::Describe(engine::Fields& fields) {
  fields.Add("IsStop", IsStop).Add("RotateSpeed", RotateSpeed).Add("MaskLayers", MaskLayers);
}
