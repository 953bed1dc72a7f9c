#pragma once

#include "flow/modes/BaseMode.h"

/// A mode in which a level is played.
class GameBaseMode : public BaseMode {
 public:
  /// Draws the requirement anew from this mode's groups, unless the client asks for nothing.
  void Enter() override;
  void Start() override;
  void Restart() override;
  void OneStepStart() override;
  void OneStepOver() override;
  void LastStep() override;
  /// The character turns before the judges, and then poses for the photos.
  void Win() override;
  void Lose() override;
  void Summary(bool rankReward) override;
  void Over() override;

 private:
  void EndShow();
};

// The crafts differ only in their tables.
class ColorMode : public GameBaseMode {};
class ReplaceImageMode : public GameBaseMode {};
class ParticleMode : public GameBaseMode {};
class ImageMode : public GameBaseMode {};
class NormalMode : public GameBaseMode {};
