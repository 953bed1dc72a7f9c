#pragma once

#include <boost/describe/enum.hpp>
#include <map>
#include <string>
#include <variant>

#include "engine/publisher/InterstitialPacer.h"
#include "engine/scene/Event.h"

namespace engine {

class PublisherOverlay;

/// Where the player stands on the collection of usage data.
enum class Consent { NotRequired, Unasked, Given, Refused };
BOOST_DESCRIBE_ENUM(Consent, NotRequired, Unasked, Given, Refused)

using EventProperties = std::map<std::string, std::variant<bool, int, float, std::string>>;

/// A local stand-in for a publisher's services; nothing leaves the device. Adverts are placeholders
/// and analytics events are debug lines in the log. What it shows, it shows on the scene's
/// PublisherOverlay, and without one there is never an advert.
class Publisher : public Tracked {
 public:
  /// That of the current scene.
  static Publisher& Get();

  /// An answer that the player gave in an earlier run holds over `consent`.
  void Configure(std::string cohort, Consent consent);
  void Attach(PublisherOverlay* overlay);

  /// The player's A/B cohort; may be empty.
  const std::string& Cohort() const { return cohort_; }

  void ShowBanner();
  void HideBanner();

  void SetInterstitialPacing(const InterstitialPacing& pacing) { pacer_.pacing = pacing; }
  /// Does nothing when the pacing forbids it or an advert is on screen.
  void ShowInterstitial();

  /// Rewarded videos load one at a time from the first subscription on.
  void OnRewardedLoaded(Callback<bool> listener);
  bool IsRewardedAvailable() const;
  /// Calls back once, with whether the reward was earned; at once when no video is available.
  void ShowRewarded(Callback<bool> ended);

  // Events are dropped while consent is required and not given.
  void GameStarted();
  void GameStarted(const std::string& level, const EventProperties& properties);
  void GameFinished(bool complete, float score, const std::string& level,
                    const EventProperties& properties);
  void TrackEvent(const std::string& name, const EventProperties& properties);

  void AskIfPrivacyRulesApply(const Callback<bool>& answer) const { answer(rulesApply_); }
  /// Only while the player's answer is outstanding.
  void ShowConsentBanner();
  void ShowPrivacySettings();
  bool MayTrack() const { return consent_ == Consent::NotRequired || consent_ == Consent::Given; }
  /// Kept in the data folder.
  void AnswerConsent(bool given);

 private:
  bool CanShowAdvert() const;
  void LoadRewarded();

  Handle<PublisherOverlay> overlay_;
  std::string cohort_;
  bool rulesApply_ = false;
  Consent consent_ = Consent::NotRequired;
  InterstitialPacer pacer_;
  bool rewardedLoaded_ = false;
  Event<bool> onRewardedLoaded_;
};

}  // namespace engine
