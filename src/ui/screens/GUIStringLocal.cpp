/*
 * Picks the main game screen's name by the current setting at each call.
 */
#include "ui/screens/GUIStringLocal.h"

#include "core/config/GameSetting.h"

std::string GUIStringLocal::GameGUI() {
  return GameSetting::Ins()->GameGUI_Video ? "GameGUIV" : "GameGUI";
}
