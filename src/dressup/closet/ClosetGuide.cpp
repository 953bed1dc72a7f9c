/*
 * Points a guide mask at its target and records the closet step as finished once the mask reports
 * a click. OnStart finds the mask and connects the click; OnEnable runs before it, so the first
 * enabling shows nothing and later ones do, as long as the step is open.
 */
#include "dressup/closet/ClosetGuide.h"

#include "core/config/GameSetting.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "flow/levels/LevelManager.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/GuideMask.h"

void ClosetGuide::Describe(engine::Fields& fields) { fields.Add("Target", target); }

void ClosetGuide::OnEnable() {
  if (!guideF) DoGuide(false);
}

void ClosetGuide::OnStart() {
  guideF = SC::GetC<GuideManager>()->GetGuideFinished(GuideStep::Closet);
  if (!target) return;
  GuideMask = GetNode()->GetInChildren<::GuideMask>(engine::Search::All);
  if (!GuideMask) return;
  GuideMask->SetTarget(target);
  GuideMask->clickAction.Add({this, &ClosetGuide::ClickAction});
}

void ClosetGuide::Update() {
  if (engine::Input::Get().KeyDown(engine::Key::K)) DoGuide(true);
}

int ClosetGuide::MinGuideLevel() { return GameSetting::Ins()->EnterClosetGuideMinLevel; }

void ClosetGuide::DoGuide(bool force) {
  // The mask stays null without a target, so even a forced call then does nothing.
  if (!GuideMask) return;
  const int level = SC::GetC<LevelManager>()->GetNowLevelI(ModeType::Demo);
  if (!force && level < MinGuideLevel()) return;
  GuideMask->GetNode()->SetActive(true);
  GuideMask->ToTarget();
}

void ClosetGuide::ClickAction() {
  SC::GetC<GuideManager>()->SetGuideFinished(GuideStep::Closet, true, true);
  guideF = true;
}
