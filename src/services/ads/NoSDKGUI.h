#pragma once

#include "ui/screens/BaseGUI.h"

/// NoSDK's stand-in for a rewarded advert: the player takes the reward or leaves it.
class NoSDKGUI : public BaseGUI {
 public:
  void Reward() { End(true); }
  void Close() { End(false); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void End(bool rewarded);
};
