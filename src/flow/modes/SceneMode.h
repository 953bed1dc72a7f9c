#pragma once

#include "flow/modes/GameBaseMode.h"

/// A level in a setting of its own, whose client looks on from a portrait and takes the stage only
/// for the laces.
class SceneMode : public GameBaseMode {
 public:
  /// Draws the requirement anew for every kind of client.
  void Enter() override;
  void Start() override;
  void OneStepStart() override;

 private:
  static void ChooseTarget();
  static void BringClientOnStage();
};

// The scenes differ only in their tables.
class PubMode : public SceneMode {};
class BeachMode : public SceneMode {};
class BusinessMode : public SceneMode {};
class HomeMode : public SceneMode {};
