/*
 * Hands the publisher an interstitial pacing whose gap is asked for through ABTestManager, and
 * reads the player's group afresh from the publisher on each call.
 */
#include "services/sdk/brindle/BrindleABTestSDK.h"

#include "engine/publisher/Publisher.h"
#include "services/sdk/ABTestManager.h"

void BrindleABTestSDK::InitABTest() {
  engine::Publisher::Get().SetInterstitialPacing(
      {.secondsBeforeFirst = 10,
       .secondsBetween = float(SC::GetC<ABTestManager>()->GetInterADInterval()),
       .mostGamesBetween = 1,
       .secondsAfterRewarded = -1});
}

std::optional<std::string> BrindleABTestSDK::GetCurrentGroup() {
  return engine::Publisher::Get().Cohort();
}
