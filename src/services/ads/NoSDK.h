#pragma once

#include "services/sdk/BaseAdSDK.h"

/// The advert back-end for when there is no advert network: the dialog NoSDKGUI stands in for a
/// rewarded advert, which is ready whenever that dialog is closed.
class NoSDK : public BaseAdSDK {
 public:
  NoSDK();

  void ShowRewardAd(const std::string& GUIName) override;
};
