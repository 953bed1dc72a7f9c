/*
 * Starts levels and moves between their steps through the mode manager, running frames after each
 * event so that its effects are in place before a test looks.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "flow/items/ItemManager.h"
#include "flow/modes/GameModeManager.h"
#include "flow/require/RequireManager.h"
#include "flow/steps/StepManager.h"
#include "support/GameFixture.h"

class FlowFixture : public GameFixture {
 protected:
  using Json = engine::Json;

  /// Starts a level of the mode and waits for its first step.
  void Play(ModeType mode) {
    Get<GameModeManager>()->ChangeMode(mode);
    Get<GameModeManager>()->StartEvent();
    // The saved step type is null until the first step begins. A timeout ends only this function,
    // not the test that called it.
    ASSERT_TRUE(RunUntil([] { return !Get<RoleData>()->GetRoleTempData("StepType").is_null(); }));
    Frames();
  }

  void Next() {
    Get<GameModeManager>()->OneStepOverEvent();
    Frames(2);
  }

  void Back() {
    Get<GameModeManager>()->LastStepEvent();
    Frames(2);
  }

  static int Gold() { return Get<RoleManager>()->GetGold(); }
};
