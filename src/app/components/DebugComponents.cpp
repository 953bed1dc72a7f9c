/*
 * Registers the component types of the debug tools in a single call, so that templates which carry
 * them can be instantiated. No build setting guards the list, so they are known in every run.
 */
#include "app/Components.h"
#include "debug/editors/ClothChangeGM.h"
#include "debug/editors/ClothGM.h"
#include "debug/editors/PlayerSkinGM.h"
#include "debug/editors/Tools.h"
#include "debug/editors/XYZChangePoint.h"
#include "debug/hide/GuiHide.h"
#include "debug/hide/GuiHideItem.h"
#include "debug/options/MapBGGM.h"
#include "debug/options/ModeComponentGM.h"
#include "debug/options/RequireGM.h"
#include "debug/options/UnlockItemGM.h"
#include "debug/overlays/GM.h"
#include "debug/overlays/LevelSetting.h"
#include "debug/overlays/Test.h"
#include "debug/panel/GMGUI.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterDebugComponents() {
  // Sorted by qualified name, which is why Tools stands under K for its namespace KelmGM.
  engine::RegisterComponents<ClothChangeGM, ClothGM, GM, GMGUI, GuiHide, GuiHideItem, KelmGM::Tools,
                             LevelSetting, MapBGGM, ModeComponentGM, PlayerSkinGM, RequireGM, Test,
                             UnlockItemGM, XYZChangePoint>();
}
