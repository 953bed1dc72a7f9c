/*
 * Checks how `SDKManager` picks and swaps its analytics back end, what a missing A/B test back end
 * falls back to, and how the store link is formed. A recording back end gathers its calls in one
 * string, so their order is checked too.
 */
#include "services/sdk/SDKManager.h"

#include <gmock/gmock.h>

#include "services/sdk/ABTestManager.h"
#include "services/sdk/Backends.h"
#include "services/sdk/QvAnalyticsManager.h"
#include "services/sdk/SDKSetting.h"
#include "support/GameFixture.h"

struct RecordingAnalytics : BaseAnalyticsSDK {
  void Start() override { calls += "start "; }
  void Close() override { calls += "close "; }
  void Init() override { calls += "init "; }
  void OnGameStarted(const std::string& level, const AnalyticsProperties&) override {
    calls += level;
  }

  std::string calls;
};

using SDKManagerTest = GameFixture;

TEST_F(SDKManagerTest, OnlyAnExactNameSwitchesTheBackEnd) {
  // Registration comes before `Boot`, which looks the back end up by name.
  Backends<BaseAnalyticsSDK>::Register<RecordingAnalytics>();
  Set("AnalyticsSDK", "RecordingAnalytics");
  Set("ABTestSDK", "Nobody");
  Boot();
  SDKManager* sdk = Get<SDKManager>();
  // This reference is still read after the switch below, so it relies on the old back end
  // outliving its turn.
  auto& calls = dynamic_cast<RecordingAnalytics&>(*sdk->nowAnalyticsSDK).calls;
  EXPECT_EQ(std::exchange(calls, {}), "start init ");
  // The leading space spoils the name: the current back end stays, is initialised again and still
  // gets level 7.
  sdk->ChangeAnalyticsSDK(" FirebaseSDK");
  Get<QvAnalyticsManager>()->OnGameStarted("7");
  EXPECT_EQ(std::exchange(calls, {}), "init 7");
  // The exact name closes the old back end, and level 8 no longer goes to it.
  sdk->ChangeAnalyticsSDK("FirebaseSDK");
  Get<QvAnalyticsManager>()->OnGameStarted("8");
  EXPECT_EQ(calls, "close ");

  EXPECT_EQ(Get<ABTestManager>()->GetCurrentGroup(), std::nullopt);
  EXPECT_EQ(Get<ABTestManager>()->GetInterADInterval(), 30);
}

TEST_F(SDKManagerTest, TheStoreLinkNamesThePackage) {
  Launch();
  auto* setting = Kelm::SDK::SDKSetting::Ins();
  ASSERT_TRUE(setting);
  setting->PackageName = "a.b";
  EXPECT_EQ(setting->AppMarketUrl(), "market://details?id=a.b");
}
