#pragma once

#include <string>

#include "core/config/SettingBase.h"

/// The accounts and advert units of the native mediation. None of them may reach the log.
struct TarnSetting : SettingBase<TarnSetting> {
  void Describe(engine::Fields& fields);

  std::string appKey, templateId, activity, mediaId;
  std::string chuanAppName, chuanAppID, chuanBannerID, chuanInterID, chuanFullVideoID,
      chuanRewardVideoID, chuanNativeID;
  std::string youAppName, youAppID, youBannerID, youInterID, youFullVideoID, youRewardVideoID,
      youNativeID;
  /// TouTiaoSDK's application ID.
  std::string your_appid;
};
