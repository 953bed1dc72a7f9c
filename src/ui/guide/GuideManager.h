#pragma once

#include "core/registry/Singleton.h"
#include "core/types/GuideStep.h"

/// The tutorial's progress in the player's saved data: a flag for each step, and the step of the
/// hand chain that was done last. A change is announced, on the player's entity, only with
/// `callback`.
class GuideManager : public Singleton<GuideManager> {
 public:
  static constexpr int kNoIndex = -1111;

  void Init() override;
  /// Once a run: the requirement guide is to be followed again.
  void INIT();
  /// At the start of a level: the hand chain begins again.
  void StartGuide();

  int GetGuideIndex() const;
  /// Announces "GuideIndex" with the index.
  void SetGuideIndex(int index, bool callback);

  bool GetGuideFinished(int step) const;
  bool GetGuideFinished(GuideStep step) const { return GetGuideFinished(int(step)); }
  /// Announces "GuideIndex" followed by the step's number, without a value.
  void SetGuideFinished(int step, bool finish, bool callback);
  void SetGuideFinished(GuideStep step, bool finish, bool callback) {
    SetGuideFinished(int(step), finish, callback);
  }
};
