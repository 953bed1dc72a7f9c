/*
 * Runs the game with the three Brindle back ends and watches what gets to the publisher layer:
 * analytics events as log lines, interstitials and banners as nodes in the scene. Consent gates
 * the events, while time, cohort and finished levels pace the interstitials.
 */
#include <gmock/gmock.h>

#include "engine/publisher/Publisher.h"
#include "services/ads/AdManager.h"
#include "services/sdk/ABTestManager.h"
#include "services/sdk/QvAnalyticsManager.h"
#include "support/GameFixture.h"

namespace {

using testing::ElementsAre;

class BrindleSDKTest : public GameFixture {
 protected:
  // The back ends are named here, ahead of the `Boot` in each test.
  BrindleSDKTest() {
    Set("AdSDK", "BrindleADSDK");
    Set("AnalyticsSDK", "BrindleAnalysisSDK");
    Set("ABTestSDK", "BrindleABTestSDK");
  }

  // Not a mere query: a shown advert is also closed, and it counts for the pacing of the next
  // call.
  bool InterstitialShows() {
    Get<AdManager>()->ShowInsertAd();
    if (!Find("Publisher/Interstitial")) return false;
    Frames();
    Tap(Find("Interstitial/Close"));
    return true;
  }
};

TEST_F(BrindleSDKTest, EventsReachTheLogOnlyWithConsent) {
  Set("Consent", "Refused");
  Boot();
  engine::LogRecorder log(engine::LogLevel::Debug);
  QvAnalyticsManager* analytics = Get<QvAnalyticsManager>();
  // Sent while consent is refused, this event is lost and does not turn up once consent is given.
  analytics->OnGameStarted("1");
  engine::Publisher::Get().AnswerConsent(true);
  // Logged as a bare "GameStarted": the property goes missing along with the level.
  analytics->OnGameStarted("", {{"dropped", 1}});
  analytics->OnGameStarted("2");
  analytics->OnGameFinished(true, 1.5f, "2");
  analytics->SendEvent("Bought", {{"gold", 60}});
  EXPECT_THAT(log.Take(), ElementsAre("Analytics: GameStarted", "Analytics: GameStarted level=2",
                                      "Analytics: GameFinished complete=true level=2 score=1.5",
                                      "Analytics: Bought gold=60"));
}

TEST_F(BrindleSDKTest, InterstitialsKeepThePacingOfTheStartScreenOrTheCohort) {
  Set("Cohort", "AB3");
  Boot();
  Wait(5);
  EXPECT_FALSE(InterstitialShows());
  Wait(5);
  EXPECT_TRUE(InterstitialShows());
  // 21 seconds after the last advert is too soon under the first pacing. The same request succeeds
  // right after `InitABTest`, with no more waiting.
  Wait(21);
  EXPECT_FALSE(InterstitialShows());
  Get<ABTestManager>()->InitABTest();
  EXPECT_TRUE(InterstitialShows());
  EXPECT_FALSE(InterstitialShows());
  // A finished level lifts the wait that refused the call just before.
  Get<QvAnalyticsManager>()->OnGameFinished(true, 0, "1");
  EXPECT_TRUE(InterstitialShows());

  EXPECT_TRUE(Find("Publisher/Banner"));
  Get<AdManager>()->HideBanner();
  EXPECT_FALSE(Find("Publisher/Banner"));
}

}  // namespace
