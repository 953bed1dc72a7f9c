/*
 * Registers its node as the loading overlay and restarts the bar's tween each time it is enabled.
 */
#include "ui/screens/LoadingGUI.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

void LoadingGUI::Describe(engine::Fields& fields) { fields.Add("AniTime", AniTime); }

void LoadingGUI::OnCreate() {
  RemoveCanvas();
  SC::GetC<GUIManager>()->AddGUIBase(GUIStringLocal::LoadingGUI, GetNode());
  bar = GetNode()->At<engine::Image>("Bar/ImageBar");
}

void LoadingGUI::OnEnable() {
  bar->fillAmount = 0;
  // A tween left under this id would go on writing to the bar beside the new one.
  engine::KillTweens(LoadingAniKey);
  engine::TweenValue(bar, 0, 1, AniTime, [this](float fill) {
    bar->fillAmount = fill;
  }).SetId(LoadingAniKey);
}

void LoadingGUI::OnDisable() { engine::KillTweens(LoadingAniKey); }
