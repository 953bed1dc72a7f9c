/*
 * Holds what the mode buttons share: finding the two children, reading whether the mode is open
 * and what it asks for, and opening it. Derived classes supply ChooseMode and decide when to open.
 */
#include "flow/screens/choice/ModeButton.h"

#include "core/entity/JsonValues.h"
#include "core/storage/RoleManager.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "flow/modes/GameModeManager.h"
#include "ui/effects/EffectManager.h"

void ModeButton::Describe(engine::Fields& fields) { fields.Add("modeType", modeType); }

void ModeButton::OnCreate() {
  LockNode = GetNode()->At("Lock");
  UnlockNode = GetNode()->At("Unlock");
  // The children are looked up even for an inert button, because a derived OnCreate may use them.
  if (IsInert()) return;
  UnlockNode->At<engine::Button>(".")->onClick.Add({this, &ModeButton::ChooseMode});
}

bool ModeButton::IsUnlocked() const { return SC::GetC<RoleManager>()->GetModeUnlock(modeType); }

std::string ModeButton::UnlockProperty() const {
  return StoreKeyLocal::ModeUnlock + engine::EnumName(modeType);
}

int ModeButton::Threshold(IntegerColumn key) const {
  const std::string_view name = key.Name();
  return ValueOr(name, SC::GetC<GameModeManager>()->GetModeV(engine::EnumName(modeType), name), 1);
}

// The children aren't switched here; that is left to ShowLockState, called by the derived class or
// bound to UnlockProperty.
void ModeButton::Open() {
  SC::GetC<RoleManager>()->SetModeUnlock(modeType, true);
  SC::GetC<EffectManager>()->CreatModeUnlockEff(GetNode());
}

void ModeButton::ShowLockState() {
  LockNode->SetActive(!IsUnlocked());
  UnlockNode->SetActive(IsUnlocked());
}
