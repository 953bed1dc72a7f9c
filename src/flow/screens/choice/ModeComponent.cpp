/*
 * Opens a mode's button by the game day. Each enabling and each notice of the unlock property runs
 * RefreshModeLock, which opens the mode or writes the needed day on the lock, and then shows the
 * matching child.
 */
#include "flow/screens/choice/ModeComponent.h"

#include "core/language/MessageManager.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"
#include "flow/levels/GameDayManager.h"
#include "flow/modes/GameModeManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

void ModeComponent::OnCreate() {
  ModeButton::OnCreate();
  SC::GetC<RoleData>()->Bind(UnlockProperty(), {this, &ModeComponent::RefreshModeLock});
}

void ModeComponent::RefreshModeLock() {
  if (IsInert()) return;
  if (!IsUnlocked()) {
    const int day = Threshold({"ModeConfig", StoreKeyLocal::ModeUnlockDay});
    // A threshold of 3 keeps the lock on day 2 and opens the mode on day 3.
    if (SC::GetC<GameDayManager>()->GetNowDayI() >= day) {
      Open();
    } else {
      LockNode->At<engine::Text>("Image_lock/Text_day_num")->text =
          SC::GetC<MessageManager>()->GetMessage("GameDayName", {std::to_string(day)});
    }
  }
  ShowLockState();
}

void ModeComponent::ChooseMode() {
  SC::GetC<GameModeManager>()->ChangeMode(modeType);
  // StartEvent is given no mode, so ChangeMode has to come first.
  SC::GetC<GameModeManager>()->StartEvent();
  SC::GetC<GUIManager>()->HideGUI(GUIStringLocal::ChooseModeGUI);
}
