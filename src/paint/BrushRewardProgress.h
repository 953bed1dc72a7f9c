#pragma once

#include "engine/scene/Component.h"

struct BrushData;

/// Offers the level's gift, a brush or gold, for an advert ("Info/Cant"), opens it and shows what
/// was in it ("Info/Can"). The button of either state ends the level.
class BrushRewardProgress : public engine::Component {
 public:
  void Init(bool canGet);
  /// The advert was watched to its end.
  void ADReward();
  void CanGetBtnClick();
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void InitCantState(bool offered);
  void InitCanState(const BrushData* brush, bool hasGoldReward);
  void ActiveCantBtn(bool v);
  void SetGiftOpen(bool open);
  void UnlockBrush();

  /// A template may leave out any of the nodes below these.
  engine::Handle<engine::Node> CanGetNode;
  engine::Handle<engine::Node> CantGetNode;
  /// The gold that the advert won.
  int RewardGold = 0;
};
