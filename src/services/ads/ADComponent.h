#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

/// A button that offers a rewarded advert. It listens from its creation on, also while hidden, so
/// each one needs an `ADID` of its own.
class ADComponent : public engine::Component {
 public:
  using ADEvent = engine::Event<>;

  /// Nothing happens while no advert is ready.
  void ADBtnClick() { ShowRewardVideo(ADID); }
  void ShowRewardVideo(const std::string& adID);
  void RefeshBtnState();
  void GetReward() { RewardEvent(); }
  void CloseAD() { CloseEvent(); }

  void Describe(engine::Fields& fields) override;

  /// This button's advert closed with its reward, or without.
  ADEvent RewardEvent;
  ADEvent CloseEvent;
  std::string ADID = "GameOver_Gold";
  /// Shown while an advert is ready, and while none is; either may be left out.
  engine::Handle<engine::Node> ADReadyShow;
  engine::Handle<engine::Node> ADUnReadyShow;
  /// The one on its own node when left out.
  engine::Handle<engine::Button> ADBtn;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRewardAdClose();

  /// Runs only while an advert is ready.
  engine::Handle<engine::Animator> Ani;
};
