#pragma once

#include <map>
#include <string>
#include <variant>

#include "services/sdk/BaseSDK.h"

using AnalyticsProperties = std::map<std::string, std::variant<bool, int, float, std::string>>;

/// A sink of analytics events; by default each is dropped.
class BaseAnalyticsSDK : public BaseSDK {
 public:
  virtual void Init() {}
  virtual void SendEvent(const std::string& /*eventName*/, const std::string& /*key*/,
                         float /*value*/) {}
  virtual void SendEvent(const std::string& /*eventName*/, const AnalyticsProperties&) {}
  virtual void OnGameFinished(bool /*levelComplete*/, float /*score*/,
                              const std::string& /*levelNumber*/, const AnalyticsProperties&) {}
  virtual void OnGameStarted(const std::string& /*levelNumber*/, const AnalyticsProperties&) {}
};

/// Accepts every event and sends none.
class FirebaseSDK : public BaseAnalyticsSDK {};
