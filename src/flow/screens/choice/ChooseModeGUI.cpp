/*
 * Steers three tutorial hands on the mode screen and the lock on the scene card. OnCreate ties
 * each hand to a guide step, and each "Unlock" button to a method that follows that hand. The
 * first hand is settled once at creation, the second when the unlocking of ReplaceImage is
 * announced, and the third at each enabling, together with the lock.
 */
#include "flow/screens/choice/ChooseModeGUI.h"

#include "core/config/GameSetting.h"
#include "core/language/MessageManager.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "flow/levels/LevelManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

using engine::Button;
using engine::Node;

void ChooseModeGUI::OnCreate() {
  const Node* color = GetNode()->At("Mode/Color/Color");
  const Node* pattern = GetNode()->At("Mode/ReplaceImage/ReplaceImage");
  const Node* scene = GetNode()->At("Mode/SceneMode/Scene");
  ColorModeGuideNode = {color->At("GuideHand"), GuideStep::ModeChoose};
  RImageModeGuideNode = {pattern->At("GuideHand"), GuideStep::ModeChoose2};
  SceneModeGuideNode = {scene->At("GuideHand"), GuideStep::ModeChoosePub};
  ScneeModeUnlockNode = scene->At("Unlock");
  ScneeModeLockNode = scene->At("Lock");

  // A parent is created first, so these run while the hands are still in view: before the buttons'
  // own listeners hide the screen.
  color->At<Button>("Unlock")->onClick.Add({this, &ChooseModeGUI::RefreshColorGuide});
  pattern->At<Button>("Unlock")->onClick.Add({this, &ChooseModeGUI::RefreshRImageGuide});
  scene->At<Button>("Unlock")->onClick.Add({this, &ChooseModeGUI::EnterSceneMode});

  ColorModeGuideNode.ShowUnlessFinished();
  RImageModeGuideNode.Hide();
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::ModeUnlock + engine::EnumName(ModeType::ReplaceImage),
                             {this, &ChooseModeGUI::ModeTypeUnlock});
}

void ChooseModeGUI::OnEnable() {
  InitSceneState();
  // Unpacking the game screen takes longer than a frame lasts, and a card opens it at once.
  SC::GetC<GUIManager>()->ReadAhead(GUIStringLocal::GameGUI());
}

void ChooseModeGUI::ModeTypeUnlock() {
  // The notice itself doesn't say whether the mode is open, so that is read back here.
  if (SC::GetC<RoleManager>()->GetModeUnlock(ModeType::ReplaceImage)) {
    RImageModeGuideNode.ShowUnlessFinished();
  }
}

void ChooseModeGUI::InitSceneState() {
  const int need = GameSetting::Ins()->UnlockSceneModeLevel;
  // With a need of 3, Demo level 2 shows the lock and level 3 opens the card.
  const bool open = SC::GetC<LevelManager>()->GetNowLevelI(ModeType::Demo) >= need;
  ScneeModeUnlockNode->SetActive(open);
  ScneeModeLockNode->SetActive(!open);
  if (open) {
    SceneModeGuideNode.ShowUnlessFinished();
  } else {
    // The hand is a sibling of "Unlock", not its child, so hiding that node wouldn't hide the
    // hand.
    SceneModeGuideNode.Hide();
    ScneeModeLockNode->At<engine::Text>("Image_lock/Text_day_num")->text =
        SC::GetC<MessageManager>()->GetMessage("OpensAtLevel", {std::to_string(need)});
  }
}

void ChooseModeGUI::EnterSceneMode() {
  // Has to come before HideGUI: Follow finishes the step only while the hand is active in the
  // hierarchy.
  SceneModeGuideNode.Follow();
  SC::GetC<GUIManager>()->HideGUI(GUIStringLocal::ChooseModeGUI);
  SC::GetC<GUIManager>()->ShowGUI(GUIStringLocal::ChooseSceneGUI);
}
