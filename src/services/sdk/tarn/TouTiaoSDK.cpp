/*
 * Starts the native analytics with the application ID and the channel's name; without a loaded
 * TarnSetting no command is sent.
 */
#include "services/sdk/tarn/TouTiaoSDK.h"

#include "services/sdk/tarn/CNSDKClass.h"
#include "services/sdk/tarn/TarnSetting.h"

TouTiaoSDK& TouTiaoSDK::Instance() {
  static TouTiaoSDK instance;
  return instance;
}

void TouTiaoSDK::TouTiaoSDKInit() const {
  if (const TarnSetting* setting = TarnSetting::Ins()) {
    CNSDKClass::Instance().CallNativeSystem("TouTiaoSDKInit", {setting->your_appid, your_channel});
  }
}
