#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The Publisher's screens. It belongs in front of all other UI, and finds them, switched off, as
/// its children "Banner", "Consent", "Privacy", "Interstitial" and "Rewarded".
class PublisherOverlay : public Component {
 public:
  /// How long a rewarded video must be watched.
  float rewardedSeconds = 5;

  void ShowBanner(bool show);
  void ShowConsentBanner();
  void ShowPrivacy(bool allowed);

  bool IsShowingAdvert() const { return advert_; }
  void ShowInterstitial(Callback<> closed);
  /// `closed` learns whether the video ran to its end.
  void ShowRewarded(Callback<bool> closed);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void Update() override;

  void ShowAdvert(std::string_view name, Callback<bool> closed);
  void ShowProgress();
  void CloseAdvert();
  void Answer(bool consent);
  void ClosePrivacy();

  Handle<Node> advert_;
  Callback<bool> closed_;
  float watched_ = 0;
};

}  // namespace engine
