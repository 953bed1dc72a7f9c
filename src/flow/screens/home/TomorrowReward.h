#pragma once

#include "core/types/ItemGroupType.h"
#include "engine/scene/Component.h"

/// Promises the item GameSetting::TomorrowRewardID for coming back on another date, offers it from
/// then on, and is gone once it has been taken. The saved "SecondDayReward" is absent, true and
/// false in those three states.
class TomorrowReward : public engine::Component {
 public:
  void GetReward();
  void Describe(engine::Fields& fields) override;

  ::ItemGroupType ItemGroupType = ::ItemGroupType::None;

 private:
  void OnStart() override;
  void Init();
};
