/*
 * Passes custom events and level results on to the publisher unchanged, and chooses between its
 * two forms of game start.
 */
#include "services/sdk/brindle/BrindleAnalysisSDK.h"

#include "engine/publisher/Publisher.h"

using engine::Publisher;

void BrindleAnalysisSDK::SendEvent(const std::string& eventName,
                                   const AnalyticsProperties& prameters) {
  Publisher::Get().TrackEvent(eventName, prameters);
}

void BrindleAnalysisSDK::OnGameFinished(bool levelComplete, float score,
                                        const std::string& levelNumber,
                                        const AnalyticsProperties& eventProperties) {
  Publisher::Get().GameFinished(levelComplete, score, levelNumber, eventProperties);
}

void BrindleAnalysisSDK::OnGameStarted(const std::string& level,
                                       const AnalyticsProperties& eventProperties) {
  // Level "12" takes the call with two arguments and keeps its properties; "" takes the bare call,
  // which is given nothing.
  if (level.empty()) {
    Publisher::Get().GameStarted();
  } else {
    Publisher::Get().GameStarted(level, eventProperties);
  }
}
