/*
 * Registers the component types of the screens a player passes through, from the home screen over
 * the choice of mode and scene to the game and its result. The calls follow that path roughly, and
 * a new screen belongs in the call for its stage. A type missing from all of them stays unknown to
 * templates.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "flow/require/panels/RequireGUI.h"
#include "flow/require/panels/RequireGroupComponent.h"
#include "flow/require/panels/RequireGroup_Infinite.h"
#include "flow/require/panels/RequireGuide.h"
#include "flow/screens/TransitGUI.h"
#include "flow/screens/choice/ChooseModeGUI.h"
#include "flow/screens/choice/ChooseSceneGUI.h"
#include "flow/screens/choice/ModeComponent.h"
#include "flow/screens/choice/SceneModeComponent.h"
#include "flow/screens/game/GameGUI.h"
#include "flow/screens/game/GameGUIGroupHide.h"
#include "flow/screens/game/GameGUIVideo.h"
#include "flow/screens/game/SceneGUI.h"
#include "flow/screens/game/StepButtons.h"
#include "flow/screens/home/ClientBubble.h"
#include "flow/screens/home/GameDay.h"
#include "flow/screens/home/GameSettingGUI.h"
#include "flow/screens/home/StartGUI.h"
#include "flow/screens/home/TomorrowReward.h"
#include "flow/screens/result/GameOverGUI.h"
#include "flow/screens/result/GradeComponent.h"
#include "flow/screens/result/LevelRewardGUI.h"
#include "flow/screens/result/ScoreShow.h"

void RegisterFlowComponents() {
  engine::RegisterComponents<StartGUI, ClientBubble, GameDay, TomorrowReward, GameSettingGUI>();
  engine::RegisterComponents<ChooseModeGUI, ModeComponent, ChooseSceneGUI, SceneModeComponent>();
  engine::RegisterComponents<TransitGUI>();
  // NextBtn and LastBtn have no include named after them, so a search by file name will not find
  // them.
  engine::RegisterComponents<GameGUI, GameGUIVideo, GameGUIGroupHide, SceneGUI, NextBtn, LastBtn>();
  // The group component and its _Infinite counterpart are separate types, and each needs its own
  // entry.
  engine::RegisterComponents<RequireGUI, RequireGuide, RequireGroupComponent,
                             RequireGroup_Infinite>();
  // GameOverStarSound is a component in its own right and has to be listed although no include
  // bears its name.
  engine::RegisterComponents<GameOverGUI, GameOverStarSound, GradeComponent, LevelRewardGUI,
                             ScoreShow>();
}
