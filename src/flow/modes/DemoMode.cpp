/*
 * Sets up the start screen: backdrop, character and requirement first, then StartGUI, whose
 * callback has LevelManager bring the client in and then calls StopLoadingGUI.
 */
#include "flow/modes/DemoMode.h"

#include "dressup/character/PlayerManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/require/RequireManager.h"
#include "gallery/background/MapManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

void DemoMode::Ready() {
  SC::GetC<MapManager>()->BaseBG();
  SC::GetC<PlayerManager>()->Ready();
  SC::GetC<RequireManager>()->Ready();
  SC::GetC<GUIManager>()->ShowGUI(GUIStringLocal::StartGUI, [] {
    SC::GetC<LevelManager>()->Start({SC::GetC<GUIManager>(), &GUIManager::StopLoadingGUI});
  });
}
