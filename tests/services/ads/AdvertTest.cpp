#include <gmock/gmock.h>

#include "core/storage/RoleData.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "flow/items/PriceManager.h"
#include "services/ads/ADComponent.h"
#include "services/ads/AdManager.h"
#include "services/ads/RewardedAd.h"
#include "support/GameFixture.h"
#include "ui/effects/TipManager.h"

class AdvertTest : public GameFixture {
 protected:
  /// Opens the gold offer and answers its advert with that button of the stand-in dialog.
  void WatchForGold(const std::string& answer) {
    Get<TipManager>()->NoMoney();
    Wait(0.5f);
    Tap(Find("ADRewardGUI/Info/ADBtn"));
    Wait(0.5f);
    // No advert is ready while this one shows; after either answer the next one is.
    EXPECT_FALSE(Get<AdManager>()->RewardAdIsReady());
    Tap(Find("NoSDKGUI/Btn/" + answer));
    Wait(1);
    EXPECT_FALSE(Find("NoSDKGUI"));
    EXPECT_TRUE(Get<AdManager>()->RewardAdIsReady());
  }
};

TEST_F(AdvertTest, PaysOnlyItsRequesterOnceAndOnlyWhenWatched) {
  PrepareSave({{"Gold", 7}});
  Boot();
  // A second requester on the same manager: if it hears of an advert it did not ask for, the test
  // fails.
  engine::Node* bystander = engine::Node::Create("Bystander");
  bystander->Add<engine::Button>();
  auto* other = bystander->Add<ADComponent>();
  other->ADID = "Bystander";
  other->RewardEvent.Add([] { ADD_FAILURE(); });
  other->CloseEvent.Add([] { ADD_FAILURE(); });
  const int offer = Get<PriceManager>()->GetData("ADRewardPriceID")->Price;

  WatchForGold("RewardBtn");
  EXPECT_EQ(ReadSave()["Gold"], 7 + offer);
  EXPECT_FALSE(Find("ADRewardGUI"));

  // Closing without watching leaves the gold at 7 + offer from the first round, and the offer
  // stays open to be tried again.
  WatchForGold("CloseBtn");
  EXPECT_EQ(ReadSave()["Gold"], 7 + offer);
  ASSERT_TRUE(Find("ADRewardGUI/Info/ADBtn/Ready"));
  EXPECT_EQ(Find("Info/Price/Text")->Get<engine::Text>()->text, std::to_string(offer));
}

TEST_F(AdvertTest, ReportsAreDelayedAndARewardComesBeforeItsClose) {
  Boot();
  AdManager* ads = Get<AdManager>();
  ASSERT_TRUE(RewardedAd::Request("Mine"));
  std::vector<RewardedAd::Outcome> outcomes;
  Get<RoleData>()->Bind("onAdClosed", [&] { outcomes.push_back(RewardedAd::OutcomeFor("Mine")); });
  // The close is reported before the reward, yet the one outcome seen must be `Rewarded`. The
  // close of the "Insert" advert must add no second entry.
  ads->AdmobCallback("Reward", "onAdClosed");
  ads->AdmobCallback("Reward", "onRewarded");
  ads->AdmobCallback("Insert", "onAdClosed");
  EXPECT_TRUE(outcomes.empty());
  Wait(0.2f);
  EXPECT_THAT(outcomes, testing::ElementsAre(RewardedAd::Outcome::Rewarded));

  // The advert is still not ready 0.3 seconds after each of the two load reports; another 0.3
  // seconds later it is.
  for (int report = 0; report < 2; ++report) {
    ads->AdmobCallback("Reward", "onAdLoaded");
    Wait(0.3f);
    EXPECT_FALSE(ads->RewardAdIsReady());
  }
  Wait(0.3f);
  EXPECT_TRUE(ads->RewardAdIsReady());
}

TEST_F(AdvertTest, WithoutABackEndTheOfferSaysSoAndAsksForNothing) {
  // A name that matches no back end costs one log line at boot, and the offer then shows its
  // `UnReady` button, which opens no dialog.
  Set("AdSDK", "Nobody");
  Boot();
  EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr("Nobody")));
  Get<TipManager>()->NoMoney();
  Wait(0.5f);
  Tap(Find("ADRewardGUI/Info/ADBtn/UnReady"));
  Wait(0.5f);
  EXPECT_FALSE(Find("NoSDKGUI"));
  Tap(Find("ADRewardGUI/Info/CancleBtn"));
  EXPECT_FALSE(Find("ADRewardGUI"));
}
