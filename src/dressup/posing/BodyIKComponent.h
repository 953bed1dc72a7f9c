#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Makes a character posable. It sits beside a FullBodyIk, on a node of its own two levels below
/// the character's root, and destroys that node when she leaves the stage.
///
/// F12 switches control on and off, and F11 puts every control point back.
class BodyIKComponent : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// The controls to make, each as its ControlPart plus 1.
  std::vector<int> config{1, 2, 3, 4, 5};
  /// Added to the place at which the body's control starts.
  engine::Vec3 mOffset{0};
  float footHighestOffset = 0;

 protected:
  void OnStart() override;
  void Update() override;
  void OnDisable() override;

 private:
  void InitMe();
  /// Whether the manager's controls are this character's.
  bool IsPosed() const;
};
