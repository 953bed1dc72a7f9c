#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/NativeBridge.h"

/// Commands to the application's native layer. They are skipped until a port sets the bridge.
class CNSDKClass {
 public:
  static CNSDKClass& Instance();

  void CallNativeSystem(std::string_view methodName, const std::vector<std::string>& params = {});
  void InitActivity() { CallNativeSystem("ActivityInit"); }

  std::shared_ptr<engine::NativeBridge> mAndroidBridge;
};
