#pragma once

#include <string>

#include "core/registry/Singleton.h"
#include "services/sdk/BaseAnalyticsSDK.h"

class SDKManager;

/// Passes analytics events to the current back-end, and drops them when there is none.
class QvAnalyticsManager : public Singleton<QvAnalyticsManager> {
 public:
  void Init() override;

  void OnGameStarted(const std::string& levelNumber, const AnalyticsProperties& prameters = {});
  void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                      const AnalyticsProperties& prameters = {});
  void SendEvent(const std::string& eventName, const std::string& key, float value);
  void SendEvent(const std::string& eventName, const AnalyticsProperties& prameters);

 private:
  BaseAnalyticsSDK* Backend() const;

  SDKManager* mSDKManager = nullptr;
};
