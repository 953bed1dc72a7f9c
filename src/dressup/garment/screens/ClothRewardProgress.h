#pragma once

#include "engine/scene/Component.h"

struct ItemBaseData;

/// Shows the next garment that comes with a game day: "Info/Can" once it is won, and until then
/// "Info/Cant" with the way there. A template may leave either out.
class ClothRewardProgress : public engine::Component {
 public:
  void Init();
  /// Null when there is none.
  const ItemBaseData* GetRewardData() const;
  bool CanGet(const ItemBaseData* reward) const;
  /// Ends the level.
  void CanGetBtnClick();
  void Describe(engine::Fields& fields) override;

  /// It shows what the level's summary decided, instead of looking the reward up.
  bool GameOver = false;
  /// Seconds in which the bar gains the level's experience; 0 for no animation.
  float Time = 0.5f;

 private:
  void OnEnable() override { Init(); }
  void ShowProgress(const ItemBaseData& reward) const;
};
