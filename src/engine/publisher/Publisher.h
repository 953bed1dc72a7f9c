#pragma once

#include "engine/scene/Event.h"

namespace engine {

/// How interstitial adverts are spaced.
struct InterstitialPacing {
  float secondsBeforeFirst = 0;
  float secondsBetween = 0;
  int mostGamesBetween = 0;
  /// Negative for no wait.
  float secondsAfterRewarded = -1;
};

/// The game's side of the publisher's services. Whatever provides them listens to the events.
class Publisher {
 public:
  /// That of the current scene.
  static Publisher& Get();

  void SetInterstitialPacing(const InterstitialPacing& value) { pacing = value; }
  void ShowConsentBanner() { onConsentBanner(); }
  void ShowPrivacySettings() { onPrivacySettings(); }
  void AskIfPrivacyRulesApply(const Callback<bool>& answer) const { answer(privacyRulesApply); }

  InterstitialPacing pacing;
  bool privacyRulesApply = false;
  Event<> onConsentBanner;
  Event<> onPrivacySettings;
};

}  // namespace engine
