#pragma once

#include "debug/ChoiceGroup.h"

namespace engine {
class Text;
}

/// Sets the skin and the roster ID of the character on stage and of all later ones, and nudges her
/// about. Nothing of it is saved.
class PlayerSkinGM : public engine::Component {
 public:
  // Each begins a hold that steps along the character's own axis.
  void Up() { Hold({0, 1, 0}); }
  void Down() { Hold({0, -1, 0}); }
  void Left() { Hold({-1, 0, 0}); }
  void Right() { Hold({1, 0, 0}); }
  /// Puts the character and the camera back at the camera state's placement.
  void Reset();

  /// Runs `action` each time `interval` has passed, until the hold ends; not at once.
  void OnPointerDown(engine::Callback<> action);
  void OnPointerUp() { isPointDown = false; }
  void OnPointerExit() { isPointDown = false; }

  void Describe(engine::Fields& fields) override;

  /// A step's length in world units, and the seconds between two.
  float move = 0.1f;
  float interval = 0.1f;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void ApplySkin();
  static void NextCharacter();
  void Hold(engine::Vec3 direction);
  void Step(engine::Vec3 direction);
  void ShowPosition(const engine::Node& character);

  ChoiceGroup Body, Hair, HairColor;
  engine::Handle<engine::Text> PlayerNodeText;
  engine::Callback<> m_OnLongpress;
  bool isPointDown = false;
  /// Of the press, or of the last step.
  double invokeTime = 0;
};
