/*
 * Decides when banners, adverts and consent screens may appear, and leaves showing them to the
 * attached PublisherOverlay; before Attach, requests to show something have no effect. When an
 * advert closes, the overlay calls back, and this code tells the pacer the time and, after a
 * rewarded video, loads the next and passes the result on. Game events end in TrackEvent, which
 * logs them if the consent held in memory allows it.
 */
#include "engine/publisher/Publisher.h"

#include "engine/base/Enum.h"
#include "engine/base/Files.h"
#include "engine/device/Device.h"
#include "engine/publisher/PublisherOverlay.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kLoadSeconds = 1;

double Now() { return Scene::Current().UnscaledTime(); }

std::filesystem::path ConsentFile() { return DataFolder() / "consent.txt"; }

}  // namespace

Publisher& Publisher::Get() { return Scene::Current().Service<Publisher>(); }

void Publisher::Configure(std::string cohort, Consent consent) {
  cohort_ = std::move(cohort);
  rulesApply_ = consent != Consent::NotRequired;
  // The file holds an enumerator's name, so renaming a Consent value loses the answers saved under
  // it: a name without a match falls back to `consent`, as a missing file does.
  consent_ = EnumFromName<Consent>(ReadFile(ConsentFile()).value_or("")).value_or(consent);
}

void Publisher::Attach(PublisherOverlay* overlay) { overlay_ = overlay; }

void Publisher::ShowBanner() {
  if (overlay_) overlay_->ShowBanner(true);
}

void Publisher::HideBanner() {
  if (overlay_) overlay_->ShowBanner(false);
}

bool Publisher::CanShowAdvert() const { return overlay_ && !overlay_->IsShowingAdvert(); }

void Publisher::ShowInterstitial() {
  if (!CanShowAdvert() || !pacer_.IsDue(Now())) return;
  overlay_->ShowInterstitial({this, [this] { pacer_.InterstitialEnded(Now()); }});
}

void Publisher::OnRewardedLoaded(Callback<bool> listener) {
  // A listener added later does not start a second load, nor is it told of a video that is already
  // waiting; it hears of the next one.
  if (onRewardedLoaded_.Empty()) LoadRewarded();
  onRewardedLoaded_.Add(std::move(listener));
}

void Publisher::LoadRewarded() {
  const auto loaded = [this] {
    rewardedLoaded_ = true;
    onRewardedLoaded_(true);
  };
  Scene::Current().GetScheduler().CallAfter(kLoadSeconds, {this, loaded});
}

bool Publisher::IsRewardedAvailable() const { return rewardedLoaded_ && overlay_; }

void Publisher::ShowRewarded(Callback<bool> ended) {
  if (!IsRewardedAvailable() || !CanShowAdvert()) return ended(false);
  // Uses up the video, so none is available until the load that `closed` starts has finished.
  rewardedLoaded_ = false;
  const auto closed = [this, ended](bool earned) {
    pacer_.RewardedEnded(Now());
    LoadRewarded();
    ended(earned);
  };
  overlay_->ShowRewarded({this, closed});
}

void Publisher::GameStarted() { TrackEvent("GameStarted", {}); }

void Publisher::GameStarted(const std::string& level, const EventProperties& properties) {
  EventProperties all = properties;
  all["level"] = level;
  TrackEvent("GameStarted", all);
}

void Publisher::GameFinished(bool complete, float score, const std::string& level,
                             const EventProperties& properties) {
  pacer_.GameEnded();
  EventProperties all = {{"complete", complete}, {"score", score}, {"level", level}};
  // `insert` keeps the keys that exist, so a "level" among the properties cannot replace the
  // argument; GameStarted gets the same result by assigning last.
  all.insert(properties.begin(), properties.end());
  TrackEvent("GameFinished", all);
}

void Publisher::TrackEvent(const std::string& name, const EventProperties& properties) {
  if (!MayTrack()) return;
  std::string line = "Analytics: " + name;
  for (const auto& [key, value] : properties) {
    line += " " + key + "=" + std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
  }
  Log(LogLevel::Debug, line);
}

void Publisher::ShowConsentBanner() {
  if (overlay_ && consent_ == Consent::Unasked) overlay_->ShowConsentBanner();
}

void Publisher::ShowPrivacySettings() {
  if (overlay_) overlay_->ShowPrivacy(MayTrack());
}

void Publisher::AnswerConsent(bool given) {
  // Set before saving, so the choice governs MayTrack in this run even if the file cannot be
  // written.
  consent_ = given ? Consent::Given : Consent::Refused;
  if (const auto error = ReplaceFile(ConsentFile(), EnumName(consent_))) {
    LogError("The privacy choice could not be saved: {}", error.message());
  }
}

}  // namespace engine
