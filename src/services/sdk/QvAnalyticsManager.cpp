#include "services/sdk/QvAnalyticsManager.h"

#include "services/sdk/SDKManager.h"

void QvAnalyticsManager::Init() { mSDKManager = SC::GetC<SDKManager>(); }

BaseAnalyticsSDK* QvAnalyticsManager::Backend() const {
  return mSDKManager ? mSDKManager->nowAnalyticsSDK : nullptr;
}

void QvAnalyticsManager::OnGameStarted(const std::string& levelNumber,
                                       const AnalyticsProperties& prameters) {
  if (Backend()) Backend()->OnGameStarted(levelNumber, prameters);
}

void QvAnalyticsManager::OnGameFinished(bool levelComplete, float score,
                                        const std::string& levelNumber,
                                        const AnalyticsProperties& prameters) {
  if (Backend()) Backend()->OnGameFinished(levelComplete, score, levelNumber, prameters);
}

void QvAnalyticsManager::SendEvent(const std::string& eventName, const std::string& key,
                                   float value) {
  if (Backend()) Backend()->SendEvent(eventName, key, value);
}

void QvAnalyticsManager::SendEvent(const std::string& eventName,
                                   const AnalyticsProperties& prameters) {
  if (Backend()) Backend()->SendEvent(eventName, prameters);
}
