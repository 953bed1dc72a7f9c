#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/registry/Singleton.h"
#include "services/sdk/BaseABTestSDK.h"
#include "services/sdk/BaseAdSDK.h"
#include "services/sdk/BaseAnalyticsSDK.h"

/// Owns the back-ends and picks the current one of each kind from the game's configuration. The
/// game reaches them through AdManager, QvAnalyticsManager and ABTestManager.
class SDKManager : public Singleton<SDKManager> {
 public:
  void Init() override;
  /// Once the tables have loaded. Of the advert back-ends only the configured one is constructed.
  void InitData();

  /// Null, with a line in the log, when no advert back-end has that name.
  static std::unique_ptr<BaseAdSDK> CreateClassByName(const std::string& className);

  /// A name that is not exactly a candidate's changes nothing; the current one's restarts it.
  void ChangeAdSDK(const std::string& sdkName);
  void ChangeAnalyticsSDK(const std::string& sdkName);
  void ChangeABTsetSDK(const std::string& sdkName);

  /// Null until one is chosen.
  BaseAdSDK* nowAdSDK = nullptr;
  BaseAnalyticsSDK* nowAnalyticsSDK = nullptr;
  BaseABTestSDK* nowABTestSDK = nullptr;

 private:
  template <class M>
  using Candidates = std::map<std::string, std::unique_ptr<M>>;

  Candidates<BaseAdSDK> mAdSDKList;
  Candidates<BaseAnalyticsSDK> mAnalyticsSDKList;
  Candidates<BaseABTestSDK> mABTestSDKList;
};
