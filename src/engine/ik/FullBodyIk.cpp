/*
 * Bends the arms and legs of a skeleton towards goals. In the Ik phase `Solve` moves the pelvis
 * and then turns the limbs, saving a bone's local pose before changing it; in the Tweens phase
 * `Unpose` puts the saved poses back, so that one solve does not build on the last. Until all the
 * bones are set, `Solve` does nothing.
 */
#include "engine/ik/FullBodyIk.h"

#include <algorithm>

#include "engine/ik/Limb.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr Vec3 kFront{0, 0, -1};
constexpr Vec3 kBack{0, 0, 1};
/// Of the left side. An elbow hangs out, down and back; a knee points ahead and a little out.
constexpr Vec3 kRelaxedElbow{0.8f, -0.5f, 0.35f};
constexpr Vec3 kRelaxedKnee{0.35f, 0, -1};

Vec3 Mirrored(Vec3 direction) { return {-direction.x, direction.y, direction.z}; }

// A goal without a target weighs nothing, so a weight above 0 also proves that the target is
// there.
float WeightOf(const FullBodyIk::Goal& goal) {
  return goal.target ? std::clamp(goal.weight, 0.f, 1.f) : 0;
}

Vec3 Pulled(Vec3 point, const FullBodyIk::Goal& goal) {
  return goal.target ? glm::mix(point, goal.target->Position(), WeightOf(goal)) : point;
}

Node* BoneNamed(Node& skeleton, std::string_view name) {
  const std::vector<Node*> bones = skeleton.Subtree();
  const auto found = std::ranges::find(bones, name, &Node::Name);
  return found == bones.end() ? nullptr : *found;
}

// A lower bone is sought only beneath the one above it, and after a miss the rest stay null, which
// `IsComplete` reports.
void FindChain(FullBodyIk::Chain& chain, Node& skeleton, const char* upper, const char* lower,
               const char* end) {
  chain.upper = BoneNamed(skeleton, upper);
  chain.lower = chain.upper ? chain.upper->Find(lower) : nullptr;
  chain.end = chain.lower ? chain.lower->Find(end) : nullptr;
}

}  // namespace

bool FullBodyIk::FindBones(Node& skeleton) {
  pelvis = BoneNamed(skeleton, "Pelvis");
  FindChain(leftArm, skeleton, "UpperArmL", "ForearmL", "HandL");
  FindChain(rightArm, skeleton, "UpperArmR", "ForearmR", "HandR");
  FindChain(leftLeg, skeleton, "ThighL", "CalfL", "FootL");
  FindChain(rightLeg, skeleton, "ThighR", "CalfR", "FootR");
  return IsComplete();
}

bool FullBodyIk::IsComplete() const {
  return pelvis && std::ranges::all_of(std::array{&leftArm, &rightArm, &leftLeg, &rightLeg},
                                       [](auto* it) { return it->upper && it->lower && it->end; });
}

void FullBodyIk::OnEnable() {
  Scene::Current().On(Phase::Tweens).Add({this, &FullBodyIk::Unpose});
  Scene::Current().On(Phase::Ik).Add({this, &FullBodyIk::Solve});
}

void FullBodyIk::OnDisable() {
  Scene::Current().On(Phase::Tweens).Remove({this, &FullBodyIk::Unpose});
  Scene::Current().On(Phase::Ik).Remove({this, &FullBodyIk::Solve});
  // Otherwise the bones would keep the last solved pose, as the phase no longer calls this.
  Unpose();
}

void FullBodyIk::Solve() {
  if (!IsComplete()) return;
  if (WeightOf(body) > 0) {
    Remember(*pelvis);
    pelvis->SetPosition(Pulled(pelvis->Position(), body));
  }
  // The limbs come after the pelvis, so that they are measured where its move leaves them.
  SolveChain(leftArm, kBack, kRelaxedElbow);
  SolveChain(rightArm, kBack, Mirrored(kRelaxedElbow));
  SolveChain(leftLeg, kFront, kRelaxedKnee);
  SolveChain(rightLeg, kFront, Mirrored(kRelaxedKnee));
}

void FullBodyIk::SolveChain(Chain& chain, Vec3 facing, Vec3 relaxed) {
  if (WeightOf(chain.effector) == 0 && WeightOf(chain.bendGoal) == 0) return;
  Node& upper = *chain.upper;
  Node& lower = *chain.lower;
  Node& end = *chain.end;
  const Limb limb{upper.Position(), lower.Position(), end.Position()};
  // With only a bend goal this is where the limb ends already, so just the middle joint swings.
  const Vec3 target = Pulled(limb.end, chain.effector);

  const Vec3 bend = BendOf(limb, upper.Rotation() * facing);
  // Stored before the bend goal acts, so the field holds the bend that the limb would take without
  // it.
  chain.freeBend = FreeBend(limb, bend, target, upper.Parent()->Rotation() * relaxed);
  Vec3 newBend = chain.freeBend;
  if (const float weight = WeightOf(chain.bendGoal); weight > 0) {
    const Vec3 goal = chain.bendGoal.target->Position();
    newBend = Swivel(target - limb.root, newBend, goal - limb.root, weight);
  }
  const LimbTurns turns = SolveLimb(limb, bend, target, newBend);

  // Read before the upper bone turns, since the bones below turn with it and the solved turns
  // apply to the rotations from before.
  const Quat lowerBefore = lower.Rotation();
  const Quat endBefore = end.Rotation();
  for (Node* bone : {&upper, &lower, &end}) Remember(*bone);
  upper.SetRotation(turns.upper * upper.Rotation());
  lower.SetRotation(turns.lower * lowerBefore);
  // At 1 the end keeps the rotation it had before the solve; at 0 it follows the lower bone.
  end.SetRotation(
      glm::slerp(end.Rotation(), endBefore, std::clamp(chain.maintainRotationWeight, 0.f, 1.f)));
}

void FullBodyIk::Remember(Node& bone) {
  posed_.push_back({&bone, bone.LocalPosition(), bone.LocalRotation()});
}

void FullBodyIk::Unpose() {
  for (const auto& [bone, position, rotation] : posed_) {
    if (!bone) continue;
    bone->SetLocalPosition(position);
    bone->SetLocalRotation(rotation);
  }
  posed_.clear();
}

}  // namespace engine
