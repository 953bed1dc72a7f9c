#pragma once

#include <string>

#include "core/config/SettingBase.h"
#include "engine/scene/Fields.h"

namespace Kelm::SDK {

/// How the store knows the application.
struct SDKSetting : SettingBase<SDKSetting> {
  void Describe(engine::Fields& fields) { fields.Add("PackageName", PackageName); }
  std::string AppMarketUrl() const { return "market://details?id=" + PackageName; }

  std::string PackageName;
};

}  // namespace Kelm::SDK
