#pragma once

#include <limits>

#include "core/config/Table.h"
#include "core/registry/Singleton.h"
#include "flow/steps/StepGroupData.h"

/// Walks a level through the steps of the current mode. Others follow it through the temporary
/// values "StepType" and "StepSubType", which last for one game.
class StepManager : public Singleton<StepManager> {
 public:
  void Init() override;

  std::string GetStepGroupID() const;
  /// An empty ID stands for the current mode's group; an unknown one is logged and gives null.
  const StepGroupData* GetStepGroupData(const std::string& ID = {});
  /// Null when the current group has no such step.
  const StepData* GetStepData(StepType type);

  /// While unset, these are the group's first step and the step's first sub-step, or else None.
  StepType GetStepType();
  StepSubType GetStepSubType();
  void SetStepType(StepType type);
  void SetStepSubType(StepSubType type, bool nocallback = false);
  void SetStepSubTypeNull(bool nocallback = false);

  void Start();
  /// After the last step comes the win.
  void NextStep();
  /// Undoes the current step's work and returns to the step before, if there is one.
  void LastStep();
  void SetNextStpe(StepType type);
  /// What a next-step button does: the mode's answer to the end of a step, then an interstitial.
  /// Dropped while the step buttons rest.
  void NextStepBtnClick();
  /// What a back-step button does; dropped while the step buttons rest.
  void LastStepBtnClick();
  /// False for a short while after each step change. The new step's buttons may stand where the
  /// old step's did, and a press so soon is the second half of a double tap on the old one.
  bool StepButtonsReady() const;
  /// Drops everyone's listeners of "StepType" and "StepSubType".
  void ClearAll();

 private:
  void StepOver();
  void StepBack();
  void StepTypeChange();
  void StepSubTypeChange();

  RecordCache<StepGroupData> stepGroupDataList{"StepID Erro:"};
  /// The game clock at the last step change.
  float stepChangeTime = -std::numeric_limits<float>::infinity();
};
