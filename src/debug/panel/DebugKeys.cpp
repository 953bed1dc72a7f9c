/*
 * Turns key presses into direct calls on the managers. GMGUI::Update calls it whether or not the
 * panel is open, and the else-if chain lets one key act per call: with L and R down in the same
 * frame, only L counts.
 */
#include "debug/panel/DebugKeys.h"

#include "engine/input/Input.h"
#include "flow/require/RequireManager.h"
#include "services/ads/AdManager.h"
#include "ui/effects/TipManager.h"

using engine::Key;

void HandleDebugKeys() {
  const engine::Input& input = engine::Input::Get();
  if (input.KeyDown(Key::L)) {
    SC::GetC<AdManager>()->ShowInsertAd();
    SC::GetC<AdManager>()->AdmobCallback(AdManager::Reward, AdManager::onAdLoaded);
  } else if (input.KeyDown(Key::C)) {
    SC::GetC<AdManager>()->AdmobCallback(AdManager::Reward, AdManager::onAdClosed);
  } else if (input.KeyDown(Key::R)) {
    SC::GetC<RequireManager>()->RefreshRequireData();
  } else if (input.KeyDown(Key::M)) {
    SC::GetC<TipManager>()->NoMoney();
  }
}
