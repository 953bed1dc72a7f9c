/*
 * Makes the control points that steer the character's full-body solver, and switches the solver's
 * hold on her by setting the weights of its goals. CreateControlCube fills mControlList with one
 * item per part, and the other methods look a part up there or walk the list through
 * DoCallbackMeth. The weights belong to the solver instead, which mControlBody may not have, so
 * IsControl can be true only when a solver was there to take control of.
 */
#include "dressup/posing/BodyIKManager.h"

#include "core/helpers/NodeHelper.h"
#include "dressup/character/PlayerComponent.h"
#include "dressup/character/PlayerManager.h"
#include "dressup/posing/BodyIKTestComponent.h"
#include "dressup/posing/PercentMoveComponent.h"
#include "engine/base/Enum.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

using engine::Node;
using engine::Vec3;

namespace {

constexpr float kControlSize = 0.01f;
constexpr float kPivotSize = 0.05f;

// The cube becomes a sibling of the bone, not its child, so turning the bone does not carry it
// along.
Node* CreateCubeAt(const Node& bone, float size) {
  Node* cube = engine::MeshRenderer::CreateCube(bone.Parent());
  if (BodyIKTestComponent::instance) BodyIKTestComponent::instance->AddCube(cube);
  cube->SetLocalScale(Vec3(size));
  cube->SetPosition(bone.Position());
  return cube;
}

// Handles that are empty, such as the pivot of a part that is no elbow, are passed over. The item
// itself stays in the list, so the caller has to overwrite or clear it.
void DestroyControl(const BodyIKItem& item) {
  for (const auto& node : {item.controlCube, item.benchmarkObj, item.image}) {
    if (node) node->Destroy();
  }
}

}  // namespace

void BodyIKManager::Init() {
  const Node* canvas = engine::Scene::Current().Find("Canvas");
  GUIItem = canvas ? canvas->Find("Image") : nullptr;
  NodeHelper::SetVisible(GUIItem, false);
}

// Calling this again for a part replaces its control: the old nodes are destroyed first, while the
// item still holds their handles, and the recorded place goes back to zero. `targetTrans` must not
// be null.
Node* BodyIKManager::CreateControlCube(ControlPart key, Node* targetTrans) {
  BodyIKItem& item = mControlList[key];
  DestroyControl(item);
  item = {.part = key, .origin = targetTrans};
  item.controlCube = CreateCubeAt(*targetTrans, kControlSize);
  item.controlCube->SetName(engine::EnumName(key) + "Cube");
  item.controlCube->Add<PercentMoveComponent>();
  if (IsElbow(key)) item.benchmarkObj = CreateCubeAt(*targetTrans, kPivotSize);
  CreateHandle(item);
  return item.controlCube;
}

// The weights have to go to zero while `mControlBody` still leads to the solver; emptied first, it
// would leave the goals pulling at her.
void BodyIKManager::ReleaseBody() {
  ChangeWeight(false);
  DoCallbackMeth(DestroyControl);
  mControlList.clear();
  mControlBody = nullptr;
}

Node* BodyIKManager::ControlCube(ControlPart part) const {
  const auto found = mControlList.find(part);
  return found == mControlList.end() ? nullptr : found->second.controlCube.Get();
}

engine::FullBodyIk::Goal& BodyIKManager::GoalOf(ControlPart part) const {
  engine::FullBodyIk& ik = *mControlBody;
  // Listed in the order of ControlPart, whose value is the index: LeftFoot is 3 and gets the left
  // leg's effector, LeftElbow is 5 and gets the left arm's bend goal. A change to the enum needs
  // the same change here.
  const std::array goals{&ik.body,
                         &ik.leftArm.effector,
                         &ik.rightArm.effector,
                         &ik.leftLeg.effector,
                         &ik.rightLeg.effector,
                         &ik.leftArm.bendGoal,
                         &ik.rightArm.bendGoal};
  return *goals.at(size_t(part));
}

// The callback must not add or remove controls, since the map is being walked.
void BodyIKManager::DoCallbackMeth(const std::function<void(BodyIKItem&)>& callback) {
  for (auto& [part, item] : mControlList) callback(item);
}

void BodyIKManager::HideUI(bool hide) {
  DoCallbackMeth([=](BodyIKItem& item) { NodeHelper::SetVisible(item.image, !hide); });
}

void BodyIKManager::HideCube() {
  DoCallbackMeth([this](BodyIKItem& item) {
    item.controlCube->Get<engine::MeshRenderer>()->SetSharedMaterial(mAlphaZero);
  });
}

// Has to run before RestorePosition, which would otherwise send the controls to the world's
// origin.
void BodyIKManager::RecodePosition() {
  DoCallbackMeth([](BodyIKItem& item) { item.originVec3 = item.controlCube->Position(); });
}

void BodyIKManager::RestorePosition() {
  DoCallbackMeth([this](BodyIKItem& item) { Place(item.part, item.originVec3); });
}

void BodyIKManager::Place(ControlPart part, Vec3 position) {
  Node* cube = ControlCube(part);
  if (!cube) return;
  // A move still under way would overwrite the new position at its next update.
  if (auto* mover = cube->Get<PercentMoveComponent>()) mover->Stop();
  cube->SetPosition(position);
}

void BodyIKManager::ChangeWight() {
  ChangeWeight(!IsControl);
  StartRotate(true);
}

void BodyIKManager::StartControl() {
  StartRotate(true);
  ChangeWeight(true);
}

// Taking control gives weight 1 to the body, hands and feet and 0 to both elbows, whose bend goals
// count only once they are given a weight of their own. Parts without a control are set too.
void BodyIKManager::ChangeWeight(bool change) {
  IsControl = change && mControlBody;
  for (const auto& part : engine::EnumMembers<ControlPart>()) {
    ChangeWeight(part.value, IsControl && !IsElbow(part.value) ? 1.f : 0.f);
  }
  if (!IsControl) return;
  mControlBody->leftLeg.maintainRotationWeight = 0;
  mControlBody->rightLeg.maintainRotationWeight = 0;
  HideUI(false);
}

void BodyIKManager::ChangeWeight(ControlPart part, float weight) {
  if (mControlBody) GoalOf(part).weight = weight;
}

void BodyIKManager::StartRotate(bool start) {
  // False does nothing; in particular it does not hang the points back on the bones.
  if (!start) return;
  const auto* character = SC::GetC<PlayerManager>()->GetLaceComponent(StoreKeyLocal::PlayerEntity);
  if (!character) return;
  DoCallbackMeth([=](BodyIKItem& item) {
    item.controlCube->SetParent(character->GetNode());
    if (item.benchmarkObj) item.benchmarkObj->SetParent(character->GetNode());
  });
}
