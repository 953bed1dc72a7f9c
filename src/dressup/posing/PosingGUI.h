#pragma once

#include "ui/screens/BaseGUI.h"

namespace engine {
class Text;
}

/// The posing panel, which the GM panel opens. While it shows, it makes whichever character stands
/// on the stage posable. Closing it hides the handles and keeps the pose.
class PosingGUI : public BaseGUI {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void RigCharacter();
  void SwitchControl();
  void Reset();
  void Close();

  /// An inactive node with a FullBodyIk and a BodyIKComponent, of which the character gets a copy.
  engine::Handle<engine::Node> Rig;
  engine::Handle<engine::Text> ControlLabel;
  engine::Handle<engine::Node> copy_;
};
