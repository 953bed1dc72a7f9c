/*
 * Hooks a character up to the posing manager. On start it finds the bones, takes the controls over
 * from any earlier body and makes a cube for each configured part, which becomes the target of
 * that part's IK goal. The manager holds one body at a time, so the keys and the release act only
 * while that body is on this node.
 */
#include "dressup/posing/BodyIKComponent.h"

#include <algorithm>

#include "dressup/posing/BodyIKManager.h"
#include "dressup/posing/BodyIKTestComponent.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"

using engine::FullBodyIk;
using engine::Node;
using engine::Vec3;

namespace {

/// Just behind the elbow, which gives even a straight arm a side to bend to.
constexpr Vec3 kBendGoalOffset{0, 0, 0.01f};

Node* BoneOf(const FullBodyIk& ik, ControlPart part) {
  // Indexed by ControlPart, so the order must match the enum's. An elbow is represented by the
  // lower bone of its arm.
  const std::array bones{ik.pelvis,       ik.leftArm.end,   ik.rightArm.end,  ik.leftLeg.end,
                         ik.rightLeg.end, ik.leftArm.lower, ik.rightArm.lower};
  return bones.at(size_t(part));
}

}  // namespace

void BodyIKComponent::Describe(engine::Fields& fields) {
  fields.Add("config", config).Add("mOffset", mOffset).Add("footHighestOffset", footHighestOffset);
}

void BodyIKComponent::OnStart() {
  auto* ik = GetNode()->At<FullBodyIk>(".");
  if (!ik->FindBones(*GetNode()->Parent())) {
    return engine::LogError("{} lacks bones that posing needs", GetNode()->Parent()->Path());
  }
  auto* manager = SC::GetC<BodyIKManager>();
  manager->ReleaseBody();
  // InitMe reaches the bones and goals through mControlBody, so this must be set before it runs.
  manager->mControlBody = ik;
  manager->FootHighestOffset = footHighestOffset;
  manager->mAlphaZero = engine::Material::Create(engine::Shader::Hidden);
  InitMe();
  if (BodyIKTestComponent::instance) BodyIKTestComponent::instance->PrepareCubes();
}

void BodyIKComponent::InitMe() {
  auto* manager = SC::GetC<BodyIKManager>();
  for (const auto& member : engine::EnumMembers<ControlPart>()) {
    const ControlPart part = member.value;
    // An entry of 3 selects the part with value 2. The loop runs over the parts, so a duplicate
    // entry still makes one cube.
    if (std::ranges::count(config, int(part) + 1) == 0) continue;
    Node* cube = manager->CreateControlCube(part, BoneOf(*manager->mControlBody, part));
    manager->GoalOf(part).target = cube;
    if (part == ControlPart::Body) cube->SetPosition(cube->Position() + mOffset);
    if (IsElbow(part)) cube->SetPosition(cube->Position() + kBendGoalOffset);
  }
  manager->HideUI(true);
  manager->HideCube();
  // Comes after the loop, when the cubes already have their offsets.
  manager->RecodePosition();
}

void BodyIKComponent::Update() {
  if (!IsPosed()) return;
  const engine::Input& input = engine::Input::Get();
  if (input.KeyDown(engine::Key::F12)) SC::GetC<BodyIKManager>()->ChangeWight();
  if (input.KeyDown(engine::Key::F11)) SC::GetC<BodyIKManager>()->RestorePosition();
}

void BodyIKComponent::OnDisable() {
  // Another character may have taken the controls since; releasing them then would end her posing.
  if (IsPosed()) SC::GetC<BodyIKManager>()->ReleaseBody();
  GetNode()->Destroy();
}

bool BodyIKComponent::IsPosed() const {
  const FullBodyIk* posed = SC::GetC<BodyIKManager>()->mControlBody;
  return posed && posed->GetNode() == GetNode();
}
