/*
 * Passes advert requests to the back-end that SDKManager holds, and turns back-end reports into
 * temporary values and announcements on the player. AdmobCallback matches a report against
 * kReactions and starts a timer for a match, and React carries it out when the timer fires. A
 * rewarded advert's close also raises a touch shield at once, which React lowers.
 */
#include "services/ads/AdManager.h"

#include "core/storage/RoleData.h"
#include "core/timers/TimerManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Graphic.h"
#include "services/sdk/SDKManager.h"

namespace {

/// What follows from one report: after `delay` seconds `prop` is set to true, or only announced.
struct Reaction {
  enum Effect { Set, Announce };

  std::string_view kind, event;
  float delay;
  Effect effect;
  std::string_view prop;
};

using Ad = AdManager;
// The reward waits 0.05 s and the close 0.1 s, so when both are reported together onRewarded is
// already stored when listeners of the close ask for the outcome. A reward delay longer than the
// close delay would make them read the old value.
constexpr Reaction kReactions[] = {
    {Ad::Reward, Ad::onAdClosed, 0.1f, Reaction::Announce, Ad::onAdClosed},
    {Ad::Reward, Ad::onRewarded, 0.05f, Reaction::Set, Ad::onRewarded},
    {Ad::Reward, Ad::onAdLoaded, 0.5f, Reaction::Set, Ad::onAdLoaded},
    {Ad::Reward, Ad::onRewardedVideoStarted, 0.5f, Reaction::Announce, Ad::onRewardedVideoStarted},
    {Ad::Insert, Ad::onAdShow, 0.5f, Reaction::Announce, Ad::onInsertAdShow},
    {Ad::Insert, Ad::onAdLoaded, 0.5f, Reaction::Set, Ad::onInsertAdLoaded},
};

constexpr char kShield[] = "AdvertShield";

engine::Node* MainCanvas() { return engine::Scene::Current().Find("Canvas"); }

/// Stops fingers between an advert's close and its outcome, so that the requester's screen is still
/// as the player left it when the reward comes.
void RaiseShield() {
  // A shield that is already up is kept, so a repeated close does not add a second one that
  // LowerShield would leave behind.
  if (!MainCanvas() || MainCanvas()->Find(kShield)) return;
  engine::Node* shield = engine::Node::Create(kShield, MainCanvas());
  shield->SetLayer(engine::kUiLayer);
  shield->AddRect()->SetAnchors({0, 0}, {1, 1});
  shield->Add<engine::TouchArea>();
}

void LowerShield() {
  if (auto* shield = MainCanvas() ? MainCanvas()->Find(kShield) : nullptr) shield->DestroyNow();
}

void React(const Reaction& reaction) {
  // Lowered before the announcement, so that listeners find the canvas free again.
  if (reaction.prop == Ad::onAdClosed) LowerShield();
  if (reaction.effect == Reaction::Set) {
    SC::GetC<RoleData>()->SetRoleTempData(reaction.prop, true);
  } else {
    SC::GetC<RoleData>()->Announce(reaction.prop);
  }
}

// Looked up at each call and possibly null, which is why the methods below test it first.
BaseAdSDK* Backend() { return SC::GetC<SDKManager>()->nowAdSDK; }

}  // namespace

void AdManager::ShowBannerAd() {
  if (Backend()) Backend()->ShowBannerAd();
}

void AdManager::HideBanner() {
  if (Backend()) Backend()->HideBanner();
}

void AdManager::ShowInsertAd() {
  if (Backend()) Backend()->ShowInsertAd();
}

bool AdManager::InsertAdIsReady() const { return Backend() && Backend()->InsertAdIsReady(); }

void AdManager::RequestRewardAd() {
  if (Backend()) Backend()->RequestRewardAd();
}

bool AdManager::RewardAdIsReady() const { return Backend() && Backend()->RewardAdIsReady(); }

void AdManager::ShowRewardAd(const std::string& GUIName) {
  if (Backend()) Backend()->ShowRewardAd(GUIName);
}

void AdManager::AdmobCallback(const std::string& kind, const std::string& event,
                              const std::string& /*detail*/) {
  for (const Reaction& reaction : kReactions) {
    if (reaction.kind != kind || reaction.event != event) continue;
    // The name joins event and kind, as in "onAdLoadedReward" and "onAdLoadedInsert", so equal
    // events of two kinds do not share a timer. Capturing by reference holds because kReactions
    // has static storage and outlives the timer.
    SC::GetC<TimerManager>()->CreateDelayTimeOne(TimerType::NoStop, event + kind, reaction.delay,
                                                 [&reaction] { React(reaction); });
  }
  // What follows is not delayed: the shield has to cover the whole 0.1 s before the close is
  // announced.
  if (kind != Reward || event != onAdClosed) return;
  RaiseShield();
  RefreshRewardLoadState();
}

void AdManager::RefreshRewardLoadState() {
  SC::GetC<RoleData>()->SetRoleTempData(onAdLoaded, RewardAdIsReady());
}
