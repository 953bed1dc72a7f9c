/*
 * Takes one advert button from click to outcome. The click requests an advert under ADID, and when
 * a close is announced the component asks RewardedAd what it means for that ID. Readiness chooses
 * between the two looks and is followed only while the component is enabled.
 */
#include "services/ads/ADComponent.h"

#include "core/helpers/NodeHelper.h"
#include "core/storage/RoleData.h"
#include "engine/animation/Animator.h"
#include "engine/ui/controls/Button.h"
#include "services/ads/AdManager.h"
#include "services/ads/RewardedAd.h"

void ADComponent::Describe(engine::Fields& fields) {
  fields.Add("RewardEvent", RewardEvent).Add("CloseEvent", CloseEvent).Add("ADID", ADID);
  fields.Add("ADReadyShow", ADReadyShow).Add("ADUnReadyShow", ADUnReadyShow).Add("ADBtn", ADBtn);
  fields.Method("GetReward", this, &ADComponent::GetReward);
  fields.Method("CloseAD", this, &ADComponent::CloseAD);
}

void ADComponent::OnCreate() {
  Ani = GetNode()->Get<engine::Animator>();
  if (!ADBtn) ADBtn = GetNode()->At<engine::Button>(".");
  ADBtn->onClick.Add({this, &ADComponent::ADBtnClick});
  // Not undone in OnDisable, unlike the onAdLoaded binding, because the button may be hidden when
  // its advert closes and the outcome must still arrive.
  SC::GetC<RoleData>()->Bind(AdManager::onAdClosed, {this, &ADComponent::OnRewardAdClose});
}

void ADComponent::OnEnable() {
  SC::GetC<RoleData>()->Bind(AdManager::onAdLoaded, {this, &ADComponent::RefeshBtnState}, true);
}

void ADComponent::OnDisable() {
  SC::GetC<RoleData>()->UnBind(AdManager::onAdLoaded, {this, &ADComponent::RefeshBtnState});
}

void ADComponent::ShowRewardVideo(const std::string& adID) { RewardedAd::Request(adID); }

void ADComponent::RefeshBtnState() {
  const bool ready = SC::GetC<AdManager>()->RewardAdIsReady();
  NodeHelper::SetVisible(ADReadyShow, ready);
  NodeHelper::SetVisible(ADUnReadyShow, !ready);
  if (Ani) Ani->SetEnabled(ready);
}

// Runs for every announced close. If ADID is "GameOver_Gold" and the stored requester is another
// ID, the outcome is NotMine and neither event fires.
void ADComponent::OnRewardAdClose() {
  const RewardedAd::Outcome outcome = RewardedAd::OutcomeFor(ADID);
  if (outcome == RewardedAd::Outcome::Rewarded) GetReward();
  if (outcome == RewardedAd::Outcome::Unrewarded) CloseAD();
}
