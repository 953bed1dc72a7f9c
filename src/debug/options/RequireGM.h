#pragma once

#include "engine/scene/Component.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

/// Forces the client's requirement to a row of the table, counted from 1, until the game ends.
class RequireGM : public engine::Component {
 protected:
  void OnCreate() override;
  /// The table arrives after the GM screen, so the count is kept up to date.
  void Update() override;

 private:
  /// The row `step` away from the one in the field, within the table.
  void Apply(int step);
  void Reset();

  engine::Handle<engine::InputField> requireText;
  engine::Handle<engine::Text> CountText;
};
