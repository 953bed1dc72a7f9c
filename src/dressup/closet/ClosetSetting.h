#pragma once

#include "core/config/SettingBase.h"

/// The closet's tuning values; content/settings/ClosetSetting.yaml sets those in use.
class ClosetSetting : public SettingBase<ClosetSetting> {
 public:
  void Describe(engine::Fields& fields);

  /// Vertical, in degrees.
  float CameraFieldOfView = 76;
};
