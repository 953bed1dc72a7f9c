/*
 * Plays a numbered transition in front of the sibling screens and hides the screen when the clip's
 * length has passed.
 */
#include "flow/screens/TransitGUI.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

void TransitGUI::PlayerAni(int index) {
  GetNode()->SetAsLastSibling();
  float seconds = 0;
  if (auto* animator = GetNode()->GetInChildren<engine::Animator>()) {
    const std::string number = std::to_string(index);
    animator->SetTrigger(number);
    seconds = animator->ClipLength(GUIStringLocal::TransitGUI + number).value_or(0);
  }
  // A Hide still pending from an earlier transition would cut this one short.
  CancelCalls();
  CallAfter(seconds, {this, &TransitGUI::Hide});
}

void TransitGUI::Hide() { SC::GetC<GUIManager>()->HideGUI(GUIStringLocal::TransitGUI); }
