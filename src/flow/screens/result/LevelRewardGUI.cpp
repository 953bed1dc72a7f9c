/*
 * Reports the end of the game to the mode first, and then hides the reward screen.
 */
#include "flow/screens/result/LevelRewardGUI.h"

#include "core/registry/SC.h"
#include "flow/modes/GameModeManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

void LevelRewardGUI::CloseGame() {
  SC::GetC<GameModeManager>()->GameOverEvent();
  SC::GetC<GUIManager>()->HideGUI(GUIStringLocal::LevelRewardGUI);
}
