#pragma once

#include "engine/base/Math.h"
#include "ui/screens/BaseGUI.h"

namespace engine {
class Animator;
}

/// The result of a level: stars, photo, hearts and gold. It pays once each time it is shown.
class GameOverGUI : public BaseGUI {
 public:
  void BackBtnClick() { Collect(1); }
  /// The advert was watched to its end.
  void Reward() { Collect(kAdvertFactor); }
  /// The advert closed without its reward.
  void Close();
  void Describe(engine::Fields& fields) override;

 private:
  static constexpr int kAdvertFactor = 3;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { RemoveCanvas(); }
  void OnDisable() override;

  void InitInfo();
  void Collect(int factor);
  void GerReward(int D);
  /// Blocks every button while the coins fly, and then leaves.
  void NextGUI();
  void Leave();

  engine::Handle<engine::Animator> Ani;
  engine::Handle<engine::Node> InfoNode;
  /// The panel flies away with the coins, and starts each showing from here.
  engine::Vec2 infoRestPosition{0};
  bool collected = false;
};

/// Lets an animation ring a star.
class GameOverStarSound : public engine::Component {
 public:
  void StarSound();
  void Describe(engine::Fields& fields) override;
};
