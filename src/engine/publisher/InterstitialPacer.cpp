/*
 * Judges from the latest adverts' end times and a count of games whether another is due.
 */
#include "engine/publisher/InterstitialPacer.h"

namespace engine {

bool InterstitialPacer::IsDue(double now) const {
  if (lastRewarded_ && now - *lastRewarded_ < pacing.secondsAfterRewarded) return false;
  // Before the first interstitial only time counts, not games.
  if (!lastInterstitial_) return now >= pacing.secondsBeforeFirst;
  return now - *lastInterstitial_ >= pacing.secondsBetween ||
         (pacing.mostGamesBetween > 0 && gamesSinceLast_ >= pacing.mostGamesBetween);
}

void InterstitialPacer::InterstitialEnded(double now) {
  lastInterstitial_ = now;
  gamesSinceLast_ = 0;
}

}  // namespace engine
