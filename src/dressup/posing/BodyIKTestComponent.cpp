/*
 * Dresses the control cubes in one of two materials and passes the panel's pose operations on to
 * BodyIKManager. AddCube collects the cubes as they are made, and Cover later changes the look of
 * all of them together. The materials are made on demand from the shader fields and then kept.
 * Poses 1 and 2 are read back from the role's temporary data under the keys that StorePose uses.
 */
#include "dressup/posing/BodyIKTestComponent.h"

#include "core/storage/RoleData.h"
#include "dressup/posing/BodyIKManager.h"
#include "engine/render/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "ui/screens/GUIManager.h"

using engine::Json;
using engine::MaterialPtr;
using engine::Node;

namespace {

constexpr char kHelpScreen[] = "BodyIkGUI";

Json StoredPose(int index) {
  return SC::GetC<RoleData>()->GetRoleTempData(BodyIKManager::PoseKey(index));
}

// Without a shader the material is null, and the cube then keeps the look it has.
void SetMaterial(const Node* cube, const MaterialPtr& material) {
  auto* renderer = cube ? cube->Get<engine::MeshRenderer>() : nullptr;
  if (renderer && material) renderer->SetSharedMaterial(material);
}

}  // namespace

void BodyIKTestComponent::Describe(engine::Fields& fields) {
  using Self = BodyIKTestComponent;
  fields.Add("bShow", bShow).Add("showShader", showShader).Add("hideShader", hideShader);
  fields.Method("ShowCube", this, &Self::ShowCube).Method("HideCube", this, &Self::HideCube);
  fields.Method("StorePoseIndex1", this, &Self::StorePoseIndex1);
  fields.Method("StorePoseIndex2", this, &Self::StorePoseIndex2);
  fields.Method("PlayPose", this, &Self::PlayPose).Method("RestorePose", this, &Self::RestorePose);
  fields.Method("ShowBodyIKGUI", this, &Self::ShowBodyIKGUI);
}

void BodyIKTestComponent::AddCube(Node* obj) {
  // Handles of destroyed cubes read as null and are dropped here, so remaking the controls does
  // not make the list grow. Removing `obj` as well keeps it listed once.
  std::erase_if(mObjects, [=](const Node* known) { return !known || known == obj; });
  mObjects.emplace_back(obj);
  SetMaterial(obj, bShow ? smaterial() : hmaterial());
}

// Only cubes already in the list lose their colliders; AddCube sets the material alone.
void BodyIKTestComponent::PrepareCubes() {
  for (const Node* cube : mObjects) {
    if (auto* collider = cube ? cube->Get<engine::Collider>() : nullptr) collider->DestroyNow();
  }
  Cover(bShow ? smaterial() : hmaterial());
}

void BodyIKTestComponent::Cover(const MaterialPtr& material) {
  for (const Node* cube : mObjects) SetMaterial(cube, material);
}

void BodyIKTestComponent::StorePoseIndex1() { SC::GetC<BodyIKManager>()->StorePose(1); }

void BodyIKTestComponent::StorePoseIndex2() { SC::GetC<BodyIKManager>()->StorePose(2); }

void BodyIKTestComponent::PlayPose() {
  const Json poses = Json::array({StoredPose(1), StoredPose(2)});
  engine::LogDebug("{}", poses.dump());
  // Checked before anything moves, so that with one pose missing the character does not jump to
  // the other.
  if (poses[0].empty() || poses[1].empty()) return;
  // The jump has to come first: the move starts from where each cube is, and a later jump would
  // stop it.
  SC::GetC<BodyIKManager>()->RestorePose(poses[0]);
  SC::GetC<BodyIKManager>()->PlayPose(poses[1]);
}

void BodyIKTestComponent::RestorePose() { SC::GetC<BodyIKManager>()->RestorePose(StoredPose(1)); }

void BodyIKTestComponent::ShowBodyIKGUI() {
  SC::GetC<GUIManager>()->ShowGUI(kHelpScreen, [](Node* screen) {
    screen->SetAsLastSibling();
    auto& close = screen->At<engine::Button>("Card/CloseBtn")->onClick;
    // Clearing first leaves one listener on the button, however often the same screen is opened.
    close.Clear();
    close.Add([] { SC::GetC<GUIManager>()->HideGUI(kHelpScreen); });
  });
}

// Storing the result is what keeps the material for next time. The cubes share it until the shader
// field changes, which brings a new one at the next call; an empty field drops it.
MaterialPtr BodyIKTestComponent::smaterial() {
  return showMaterial = CheckShaderAndCreateMaterial(showShader, showMaterial);
}

MaterialPtr BodyIKTestComponent::hmaterial() {
  return hideMaterial = CheckShaderAndCreateMaterial(hideShader, hideMaterial);
}

MaterialPtr BodyIKTestComponent::CheckShaderAndCreateMaterial(std::optional<engine::Shader> shader,
                                                              MaterialPtr material) {
  if (!shader) return nullptr;
  return material && material->shader == *shader ? material : engine::Material::Create(*shader);
}
