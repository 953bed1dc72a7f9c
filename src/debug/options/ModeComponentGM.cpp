/*
 * Ties a toggle to one mode's saved unlock flag in both directions: a switch writes the flag
 * through RoleManager, and the binding on the mode's key reads it back.
 */
#include "debug/options/ModeComponentGM.h"

#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "debug/Wiring.h"
#include "engine/scene/Fields.h"

void ModeComponentGM::OnCreate() {
  LockModeToggle = WhenSwitched(GetNode(), ".", {this, &ModeComponentGM::Save});
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::ModeUnlock + engine::EnumName(modeType),
                             {this, &ModeComponentGM::ShowSaved}, /*firstCall=*/true);
}

void ModeComponentGM::Save(bool unlocked) {
  SC::GetC<RoleManager>()->SetModeUnlock(modeType, unlocked);
}

void ModeComponentGM::ShowSaved() {
  // Setting the toggle silently keeps a refresh from running Save again.
  LockModeToggle->SetOn(SC::GetC<RoleManager>()->GetModeUnlock(modeType), /*notify=*/false);
}

void ModeComponentGM::Describe(engine::Fields& fields) { fields.Add("modeType", modeType); }
