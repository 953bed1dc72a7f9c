/*
 * Switches the overlay's child nodes on and off and reports to the Publisher, to which it attaches
 * itself in OnCreate. ShowAdvert stores an advert's node and callback, Update counts the watched
 * time of a rewarded one, and CloseAdvert hides it and delivers the result. Describe exposes the
 * closing and answering methods by name.
 */
#include "engine/publisher/PublisherOverlay.h"

#include <cmath>
#include <utility>

#include "engine/publisher/Publisher.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace engine {
namespace {

constexpr char kRewarded[] = "Rewarded";
constexpr char kPrivacySwitch[] = "Privacy/Card/Allow";

}  // namespace

void PublisherOverlay::Describe(Fields& fields) {
  fields.Add("RewardedSeconds", rewardedSeconds);
  fields.Method("CloseAdvert", this, &PublisherOverlay::CloseAdvert);
  fields.Method("Answer", this, &PublisherOverlay::Answer);
  fields.Method("ClosePrivacy", this, &PublisherOverlay::ClosePrivacy);
}

void PublisherOverlay::OnCreate() { Publisher::Get().Attach(this); }

void PublisherOverlay::ShowBanner(bool show) { GetNode()->At("Banner")->SetActive(show); }

void PublisherOverlay::ShowConsentBanner() { GetNode()->At("Consent")->SetActive(true); }

void PublisherOverlay::Answer(bool consent) {
  Publisher::Get().AnswerConsent(consent);
  GetNode()->At("Consent")->SetActive(false);
}

void PublisherOverlay::ShowPrivacy(bool allowed) {
  GetNode()->At("Privacy")->SetActive(true);
  // Not notified, since showing the current state is not a choice; the switch is read when
  // ClosePrivacy runs.
  GetNode()->At<Toggle>(kPrivacySwitch)->SetOn(allowed, /*notify=*/false);
}

void PublisherOverlay::ClosePrivacy() {
  Answer(GetNode()->At<Toggle>(kPrivacySwitch)->IsOn());
  GetNode()->At("Privacy")->SetActive(false);
}

void PublisherOverlay::ShowInterstitial(Callback<> closed) {
  ShowAdvert("Interstitial", [closed] { closed(); });
}

void PublisherOverlay::ShowRewarded(Callback<bool> closed) {
  // Must come first: ShowProgress reads `advert_` and `watched_`, which this call sets.
  ShowAdvert(kRewarded, std::move(closed));
  ShowProgress();
}

void PublisherOverlay::ShowAdvert(std::string_view name, Callback<bool> closed) {
  closed_ = std::move(closed);
  watched_ = 0;
  advert_ = GetNode()->At(name);
  advert_->SetActive(true);
}

void PublisherOverlay::Update() {
  if (!advert_ || advert_->Name() != kRewarded) return;
  watched_ += Scene::Current().UnscaledDeltaTime();
  ShowProgress();
}

void PublisherOverlay::ShowProgress() {
  const float left = rewardedSeconds - watched_;
  advert_->At("Playing")->SetActive(left > 0);
  advert_->At("Finished")->SetActive(left <= 0);
  if (left <= 0) return;
  advert_->At<Image>("Playing/Bar/Fill")->fillAmount = watched_ / rewardedSeconds;
  // Rounded up, so 4.2 seconds left reads 5 and the count does not reach 0 while the video plays.
  advert_->At<Text>("Playing/Seconds")->text = std::to_string(int(std::ceil(left)));
}

void PublisherOverlay::CloseAdvert() {
  if (!advert_) return;
  // Both members are cleared before the callback runs, so it can start another advert without
  // having that one wiped afterwards.
  std::exchange(advert_, nullptr)->SetActive(false);
  std::exchange(closed_, nullptr)(watched_ >= rewardedSeconds);
}

}  // namespace engine
