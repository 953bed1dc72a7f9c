#include "debug/EndLevel.h"

#include "core/storage/RoleData.h"
#include "core/timers/TimerManager.h"
#include "core/types/StoreKeyLocal.h"
#include "dressup/character/PlayerManager.h"
#include "flow/modes/BattleManager.h"
#include "flow/modes/GameModeManager.h"
#include "ui/screens/GUIManager.h"

namespace {

/// Left running, a step would go on taking strokes behind the result, and the win show would open
/// the photo screen on top of it.
void StopPlay() {
  SC::GetC<BattleManager>()->ClearWinOrLose();
  SC::GetC<TimerManager>()->RemoveTimer(TimerType::Battle);
  SC::GetC<PlayerManager>()->StopRotateAni();
  SC::GetC<PlayerManager>()->ClearScore();
}

}  // namespace

bool EndLevel() {
  GameModeManager& modes = *SC::GetC<GameModeManager>();
  if (modes.GetModeType() == ModeType::Demo) return false;
  // A second summary would save the design, and pay its stars and gold, once more.
  if (SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::HasLevelReward, false)) return true;
  StopPlay();
  SC::GetC<GUIManager>()->HideAllGUI();
  SC::GetC<GUIManager>()->ShowGUIBase("GMGUI");
  modes.GameSummaryEvent();
  return true;
}
