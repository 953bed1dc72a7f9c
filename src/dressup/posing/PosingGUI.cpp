/*
 * Gives the character a copy of the posing rig and passes the panel's buttons on to BodyIKManager.
 * Update tries to rig her in each frame until a copy exists. Whether control is taken is kept by
 * the manager, not here, so it outlasts the panel, and opening or closing only changes which
 * handles are visible.
 */
#include "dressup/posing/PosingGUI.h"

#include "dressup/character/PlayerManager.h"
#include "dressup/posing/BodyIKManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "ui/screens/GUIManager.h"

void PosingGUI::Describe(engine::Fields& fields) {
  fields.Add("Rig", Rig).Add("ControlLabel", ControlLabel);
  fields.Method("SwitchControl", this, &PosingGUI::SwitchControl);
  fields.Method("Reset", this, &PosingGUI::Reset).Method("Close", this, &PosingGUI::Close);
}

void PosingGUI::OnEnable() {
  GetNode()->SetAsLastSibling();
  auto* manager = SC::GetC<BodyIKManager>();
  // A panel reopened while control is on shows the handles again.
  manager->HideUI(!manager->IsControl);
}

void PosingGUI::Update() {
  // The handle empties when the copy is destroyed, for instance along with the character it hangs
  // on, and the next character is then rigged in turn.
  if (!copy_) RigCharacter();
  ControlLabel->text = SC::GetC<BodyIKManager>()->IsControl ? "Release" : "Control";
}

void PosingGUI::OnDisable() { SC::GetC<BodyIKManager>()->HideUI(true); }

void PosingGUI::RigCharacter() {
  engine::Node* character = SC::GetC<PlayerManager>()->PlayerNode();
  if (!character || !character->IsActiveInHierarchy()) return;
  // The controls record where she stands, so her entrance has to be over.
  const auto* animator = character->GetInChildren<engine::Animator>();
  if (!animator || animator->GetBool("Move")) return;
  copy_ = Rig->Clone(animator->GetNode());
  // The copy of an inactive node is inactive too, so its components wake only now, when it already
  // hangs under the animator's node.
  copy_->SetActive(true);
}

void PosingGUI::SwitchControl() { SC::GetC<BodyIKManager>()->ChangeWight(); }

void PosingGUI::Reset() { SC::GetC<BodyIKManager>()->RestorePosition(); }

void PosingGUI::Close() { SC::GetC<GUIManager>()->HideGUIBase(GetNode()->Name()); }
