#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Poses a biped on top of its animation, in every frame: the body effector carries the pelvis, and
/// each limb then reaches from there for its own effector. Bones keep their lengths.
///
/// At rest the bones are unturned and the figure faces -z, with its left side towards +x.
class FullBodyIk : public Component {
 public:
  /// Without a target it does nothing.
  struct Goal {
    Handle<Node> target;
    /// From 0, where the animation holds, to 1.
    float weight = 0;
  };

  struct Chain {
    /// Upper arm, forearm and hand, or thigh, calf and foot; each is the child of the one before.
    Handle<Node> upper, lower, end;
    Goal effector;
    /// The elbow or knee points towards it.
    Goal bendGoal;
    /// At 1 the hand or foot keeps its animated rotation in the world; at 0 it turns with the limb.
    float maintainRotationWeight = 0;
    /// The world direction in which the elbow or knee would point without a bend goal, as of the
    /// last frame in which the limb was posed.
    Vec3 freeBend{0};
  };

  /// Takes the bones below `skeleton` by their names: Pelvis, and UpperArm, Forearm, Hand, Thigh,
  /// Calf and Foot followed by L or R. Answers with IsComplete.
  bool FindBones(Node& skeleton);
  /// Nothing is posed unless every bone is there.
  bool IsComplete() const;

  Handle<Node> pelvis;
  Goal body;
  Chain leftArm, rightArm, leftLeg, rightLeg;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct AnimatedBone {
    Handle<Node> bone;
    Vec3 position;
    Quat rotation;
  };

  void Solve();
  /// The joint of a straight limb faces `facing` in its upper bone's space, and that of a relaxed
  /// one `relaxed` in the space of that bone's parent.
  void SolveChain(Chain& chain, Vec3 facing, Vec3 relaxed);
  void Remember(Node& bone);
  /// Runs before the animation, so that what no clip moves starts each frame unposed too.
  void Unpose();

  std::vector<AnimatedBone> posed_;
};

}  // namespace engine
