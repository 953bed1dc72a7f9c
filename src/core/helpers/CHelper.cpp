/*
 * Vibrates the device unless the saved setting forbids it; without one, vibration is on.
 */
#include "core/helpers/CHelper.h"

#include "core/storage/RoleData.h"
#include "engine/device/Device.h"

void CHelper::Vibration() {
  if (!SC::GetC<RoleData>()->GetRoleData("VibrationOff", false)) engine::Vibrate();
}
