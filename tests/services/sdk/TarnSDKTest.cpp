/*
 * Tests the Tarn advert back end on both sides of its native bridge: the calls it sends out,
 * recorded as text, and the messages delivered to it as "kind;event". Nothing goes either way
 * before `TarnAdManager::Init`, so each test calls that first or shows what happens without it.
 * Rewards are checked by the gold they bring in the shop.
 */
#include <gmock/gmock.h>

#include "core/storage/RoleData.h"
#include "services/ads/AdManager.h"
#include "services/sdk/tarn/CNSDKClass.h"
#include "services/sdk/tarn/TarnAdManager.h"
#include "services/sdk/tarn/TarnSetting.h"
#include "services/sdk/tarn/TouTiaoSDK.h"
#include "support/GameFixture.h"

namespace {

using testing::ElementsAre;

struct RecordingBridge : engine::NativeBridge {
  void Call(std::string_view method, const std::vector<std::string>& arguments) override {
    calls.emplace_back(method);
    // Arguments join the entry just added, so a call and its arguments read as one line.
    for (const std::string& argument : arguments) calls.back() += " " + argument;
  }
  void CreateObject(std::string_view name) override { calls.push_back("new " + std::string(name)); }

  std::vector<std::string> calls;
};

class TarnSDKTest : public GameFixture {
 protected:
  // The back end and the save must be set before `Boot`. The bridge goes in after it, so the
  // recorded calls begin with the test's own.
  void SetUp() override {
    Set("AdSDK", "TarnSDK");
    PrepareSave({{"Gold", 0}});
    Boot();
    Wait(5);
    CNSDKClass::Instance().mAndroidBridge = bridge;
  }

  // Tells whether an object took the message, not whether the text meant anything to it.
  static bool Receive(const std::string& text) {
    return engine::DeliverNativeMessage("TarnAdObject", "ReceiveMessageFunction", text);
  }
  std::vector<std::string> TakeCalls() { return std::exchange(bridge->calls, {}); }

  const std::shared_ptr<RecordingBridge> bridge = std::make_shared<RecordingBridge>();
};

TEST_F(TarnSDKTest, LiesDormantUntilInitAndThenSendsItsSettingsWithoutLoggingThem) {
  TarnAdManager::Instance().AdSetting();
  EXPECT_FALSE(Receive("RewardVideo;LoadSuccess"));
  EXPECT_THAT(TakeCalls(), ElementsAre());

  // Recording at the lowest level starts before the key is set, so a leak in any later step would
  // be caught.
  engine::LogRecorder everything(engine::LogLevel::Debug);
  TarnSetting& setting = *TarnSetting::Ins();
  setting.appKey = "secret";
  setting.chuanAppID = "c1";
  setting.youRewardVideoID = "y2";
  setting.your_appid = "t3";
  TarnAdManager::Instance().Init();
  Frames(2);
  TouTiaoSDK::Instance().TouTiaoSDKInit();
  CNSDKClass::Instance().InitActivity();
  // The settings travel as one argument: the two platforms parted by "-", then the app's own after
  // "<>". "c1" belongs to the first platform and "y2" to the second, and fields not set stay as
  // empty names.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("new AdManager",
                          "TarnAdInit PlatForm:ChuanShanJia;PlatFormID:1;AppName:;AppId:c1;"
                          "BannerID:;InterID:;FullVideoID:;RewardVideoID:;NativeID:;"
                          "-PlatForm:YouLiangHui;PlatFormID:2;AppName:;AppId:;"
                          "BannerID:;InterID:;FullVideoID:;RewardVideoID:y2;NativeID:;"
                          "<>AppKey:secret;TemplateId:;Activity:;MediaId:;",
                          "TouTiaoSDKInit t3 TapTap", "ActivityInit"));
  EXPECT_THAT(everything.Take(), testing::Each(testing::Not(testing::HasSubstr("secret"))));

  Get<AdManager>()->ShowBannerAd();
  Get<AdManager>()->ShowInsertAd();
  // An insert advert is asked for as a full video on the bridge.
  EXPECT_THAT(TakeCalls(), ElementsAre("ADOpreate BannerADShow", "ADOpreate FullVideoADShow"));
}

TEST_F(TarnSDKTest, IgnoresWhatItDoesNotKnow) {
  TarnAdManager::Instance().Init();
  Get<RoleData>()->Bind("onAdClosed", [] { ADD_FAILURE(); });
  // All of these are delivered, but only the last has an effect. The close of a full video must
  // not pass for that of a rewarded one.
  for (const char* text : {"", ";", "RewardVideo", "RewardVideo;Boom", "Banner;LoadSuccess",
                           "FullVideo;Close", "FullVideo;GetReward", "FullVideo;LoadSuccess"}) {
    EXPECT_TRUE(Receive(text));
  }
  Wait(1);
  EXPECT_FALSE(Get<AdManager>()->RewardAdIsReady());
  EXPECT_TRUE(Get<RoleData>()->GetRoleTempData("onInsertAdLoaded", false));
}

TEST_F(TarnSDKTest, AWatchedVideoPaysOnceWheneverItsCloseFollows) {
  TarnAdManager::Instance().Init();
  Receive("RewardVideo;LoadSuccess");
  Tap(Find("StartGUI/Btn/ShopGUIBtn"));
  Wait(1);
  int closes = 0;
  Get<RoleData>()->Bind("onAdClosed", [&] { ++closes; });
  // Plays one advert from the shop and returns the gold gained. `closes` starts again at zero, so
  // it speaks for the latest play only.
  const auto play = [&](bool watched, int framesToClose) {
    const int before = Get<RoleData>()->GetGold();
    closes = 0;
    TakeCalls();
    Tap(Find("ShopAD/ADBtn"));
    EXPECT_THAT(TakeCalls(), ElementsAre("ADOpreate RewardADShow"));
    if (watched) Receive("RewardVideo;GetReward");
    Frames(framesToClose);
    Receive("RewardVideo;Close");
    Wait(0.5f);
    return Get<RoleData>()->GetGold() - before;
  };

  // The close may come in the same frame as the reward or up to ten frames later; each of the
  // eleven plays pays 200 once.
  for (int frames = 0; frames <= 10; ++frames) EXPECT_EQ(play(true, frames), 200) << frames;
  // In the last play `onAdClosed` was raised twice, and still the gold was paid once. Unwatched,
  // it is raised once and pays nothing.
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(play(false, 10), 0);
  EXPECT_EQ(closes, 1);
}

}  // namespace
