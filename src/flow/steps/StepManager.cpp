/*
 * Moves a level through its step group, with the current step and sub-step kept as temporary
 * values in RoleData. SetNextStpe writes both values, and the listeners bound in Start answer by
 * starting the step's manager, moving the camera and passing on sub-step changes. Leaving a step
 * first clears the sub-step quietly and lets the old step's manager finish or undo its work.
 * Button presses go to GameModeManager, and are dropped during the short rest after a step change.
 */
#include "flow/steps/StepManager.h"

#include "core/camera/CcameraManager.h"
#include "core/facade/SmallManager.h"
#include "core/storage/RoleData.h"
#include "core/timers/TimerManager.h"
#include "core/types/StoreKeyLocal.h"
#include "dressup/garment/ClothManager.h"
#include "dressup/lace/BuffManager.h"
#include "flow/modes/GameModeManager.h"
#include "paint/PaintManager.h"
#include "ui/effects/EffectManager.h"

namespace {

/// Longer than the slowest double tap and than a panel takes to come in, and shorter than a
/// player takes to read the new step.
constexpr float kStepButtonRestSeconds = 0.5f;

/// Calls `action` with the manager that runs the step; the Require step has none.
void WithManagerOf(StepType type, auto action) {
  // The action is compiled for each of the three managers, so each must have every method that the
  // lambdas here call: Start, StepOver and StepBack.
  if (type == StepType::Cloth) action(*SC::GetC<ClothManager>());
  if (type == StepType::Paint) action(*SC::GetC<PaintManager>());
  if (type == StepType::Buff) action(*SC::GetC<BuffManager>());
}

}  // namespace

void StepManager::Init() { LoadTable("Config\\StepConfig"); }

std::string StepManager::GetStepGroupID() const {
  return SC::GetC<GameModeManager>()->GetVS(StoreKeyLocal::StepGroupID, "1");
}

const StepGroupData* StepManager::GetStepGroupData(const std::string& ID) {
  return stepGroupDataList.Get(config, ID.empty() ? GetStepGroupID() : ID);
}

const StepData* StepManager::GetStepData(StepType type) {
  const StepGroupData* group = GetStepGroupData();
  return group ? group->Find(type) : nullptr;
}

StepType StepManager::GetStepType() {
  const auto stored = SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::StepType);
  // A stored value wins, so a step that is already set is resumed; the group's first step is only
  // the default.
  if (const auto type = JsonAs<StepType>(stored)) return *type;
  const StepGroupData* group = GetStepGroupData();
  return group && !group->StepDataList.empty() ? group->StepDataList[0].StepType : StepType::None;
}

StepSubType StepManager::GetStepSubType() {
  const auto stored = SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::StepSubType);
  if (const auto type = JsonAs<StepSubType>(stored)) return *type;
  // The default depends on the current step, so the step type has to be written before this is
  // asked for a new step.
  const StepData* step = GetStepData(GetStepType());
  return step && !step->SubDataList.empty() ? step->SubDataList[0].StepSubType : StepSubType::None;
}

void StepManager::SetStepType(StepType type) {
  SC::GetC<RoleData>()->SetRoleTempData(StoreKeyLocal::StepType, type, false, /*onceGame=*/true);
}

void StepManager::SetStepSubType(StepSubType type, bool nocallback) {
  SC::GetC<RoleData>()->SetRoleTempData(StoreKeyLocal::StepSubType, type, nocallback,
                                        /*onceGame=*/true);
}

void StepManager::SetStepSubTypeNull(bool nocallback) {
  SC::GetC<RoleData>()->SetRoleTempData(StoreKeyLocal::StepSubType, nullptr, nocallback);
}

void StepManager::Start() {
  RoleData& player = *SC::GetC<RoleData>();
  player.Bind(StoreKeyLocal::StepType, {this, &StepManager::StepTypeChange});
  player.Bind(StoreKeyLocal::StepSubType, {this, &StepManager::StepSubTypeChange});
  // The listeners are bound before the first step is set, so that this change reaches them too.
  // Without a step group no step begins.
  if (GetStepGroupData()) SetNextStpe(GetStepType());
}

void StepManager::SetNextStpe(StepType type) {
  // The rest begins before the listeners run, so the buttons already rest while the new step is
  // set up.
  stepChangeTime = SC::GetC<TimerManager>()->GetTimeNow();
  SetStepType(type);
  // After StepOver or StepBack the sub-step is unset, so this reads the new step's first one and
  // stores it. At Start a sub-step that is still stored is kept.
  SetStepSubType(GetStepSubType());
  SC::GetC<GameModeManager>()->OneStepStartEvent();
}

void StepManager::NextStep() {
  const StepGroupData* group = GetStepGroupData();
  if (!group) return;
  // This must come before the new type is set, because it finds the manager to finish through
  // GetStepType.
  StepOver();
  // The stored type is still that of the finished step, so an offset of 1 gives its successor.
  if (const StepData* next = group->Find(GetStepType(), 1)) {
    SetNextStpe(next->StepType);
  } else {
    SC::GetC<GameModeManager>()->GameWinEvent();
  }
}

void StepManager::LastStep() {
  const StepGroupData* group = GetStepGroupData();
  if (!group) return;
  StepBack();
  // On the first step there is no previous one: its work has been undone and the step type stays.
  if (const StepData* previous = group->Find(GetStepType(), -1)) SetNextStpe(previous->StepType);
}

void StepManager::NextStepBtnClick() {
  if (!StepButtonsReady()) return;
  SC::GetC<GameModeManager>()->OneStepOverEvent();
  SC::GetC<SmallManager>()->ShowInsertAd();
}

void StepManager::LastStepBtnClick() {
  if (StepButtonsReady()) SC::GetC<GameModeManager>()->LastStepEvent();
}

bool StepManager::StepButtonsReady() const {
  // After a change at 10 seconds a press at 10.3 is dropped and one at 10.5 counts. Before any
  // change the stored time is minus infinity, so a press counts at once.
  return SC::GetC<TimerManager>()->GetTimeNow() - stepChangeTime >= kStepButtonRestSeconds;
}

void StepManager::StepOver() {
  // With a callback, StepSubTypeChange would report a sub-step change to the manager whose step is
  // just ending.
  SetStepSubTypeNull(/*nocallback=*/true);
  WithManagerOf(GetStepType(), [](auto& manager) { manager.StepOver(); });
}

void StepManager::StepBack() {
  SetStepSubTypeNull(/*nocallback=*/true);
  WithManagerOf(GetStepType(), [](auto& manager) { manager.StepBack(); });
}

void StepManager::StepTypeChange() {
  const StepType type = GetStepType();
  WithManagerOf(type, [](auto& manager) { manager.Start(); });
  if (type == StepType::Paint) SC::GetC<EffectManager>()->ShowTransit(1);
  // No placement is named Paint or Require, so those steps leave the camera where it is.
  SC::GetC<CcameraManager>()->SetCamera(CcameraManager::GetCameraState(engine::EnumName(type)),
                                        CcameraManager::kPlacementTime,
                                        StoreKeyLocal::PlayerEntity);
}

// The Cloth and Require steps have no answer to a change of sub-step.
void StepManager::StepSubTypeChange() {
  const StepType type = GetStepType();
  if (type == StepType::Paint) SC::GetC<PaintManager>()->SubStepChange();
  if (type == StepType::Buff) SC::GetC<BuffManager>()->SubStepChange();
}

void StepManager::ClearAll() {
  // The listeners bound by Start go too, so Start has to run again before step changes have an
  // effect.
  SC::GetC<RoleData>()->UnBindAll(StoreKeyLocal::StepType);
  SC::GetC<RoleData>()->UnBindAll(StoreKeyLocal::StepSubType);
}
