#pragma once

#include "engine/scene/Component.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

/// A bar for stepping through levels, backgrounds and requirements, and for switching the painting
/// set-up. While it is active, the key M adds gold. It acts wherever a template places it.
class LevelSetting : public engine::Component {
 protected:
  void OnStart() override;
  void Update() override;

 private:
  void WireRequirements();
  void ShowLevel();
  void SetPaintOnModel(bool on);
  /// Applies the row `step` away from the one whose ID is in the field, if there is one.
  void StepRequirement(int step);

  engine::Handle<engine::Text> LevelText;
  engine::Handle<engine::Node> In3dCheckNode;
  engine::Handle<engine::InputField> requireText;
};
