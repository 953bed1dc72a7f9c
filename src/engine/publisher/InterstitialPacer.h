#pragma once

#include <optional>

namespace engine {

/// How interstitial adverts are spaced.
struct InterstitialPacing {
  float secondsBeforeFirst = 0;
  float secondsBetween = 0;
  /// After so many games the next one is due however little time has passed; 0 for no such limit.
  int mostGamesBetween = 0;
  /// Negative for no wait.
  float secondsAfterRewarded = -1;
};

/// Decides whether an interstitial is due. Times are seconds since launch.
class InterstitialPacer {
 public:
  InterstitialPacing pacing;

  bool IsDue(double now) const;

  void InterstitialEnded(double now);
  void RewardedEnded(double now) { lastRewarded_ = now; }
  void GameEnded() { ++gamesSinceLast_; }

 private:
  std::optional<double> lastInterstitial_, lastRewarded_;
  int gamesSinceLast_ = 0;
};

}  // namespace engine
