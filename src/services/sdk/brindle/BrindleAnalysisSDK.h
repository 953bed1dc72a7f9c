#pragma once

#include "services/sdk/BaseAnalyticsSDK.h"

/// Sends level events, and custom events that have properties, to the publisher.
class BrindleAnalysisSDK : public BaseAnalyticsSDK {
 public:
  using BaseAnalyticsSDK::SendEvent;
  void SendEvent(const std::string& eventName, const AnalyticsProperties& prameters) override;
  void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                      const AnalyticsProperties& eventProperties) override;
  /// Without a level the properties are dropped too.
  void OnGameStarted(const std::string& level, const AnalyticsProperties& eventProperties) override;
};
