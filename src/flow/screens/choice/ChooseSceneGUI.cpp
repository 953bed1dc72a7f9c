#include "flow/screens/choice/ChooseSceneGUI.h"

#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

void ChooseSceneGUI::Describe(engine::Fields& fields) {
  fields.Method("RefreshRImageGuide", this, &ChooseSceneGUI::RefreshRImageGuide);
}

void ChooseSceneGUI::OnCreate() {
  GetNode()->At<engine::Button>("Btn/BackBtn")->onClick.Add({this, &ChooseSceneGUI::Back});
  ModeGuideNode = {GetNode()->At("Scroll View/Viewport/Content/Pub/GuideHand"),
                   GuideStep::ModeChoosePub};
}

void ChooseSceneGUI::OnStart() {
  ModeGuideNode.Hide();
  for (const char* flag : {StoreKeyLocal::ModeUnlock, StoreKeyLocal::NewModeUnlock}) {
    SC::GetC<RoleData>()->Bind(flag + engine::EnumName(ModeType::Pub),
                               {this, &ChooseSceneGUI::ModeTypeUnlock}, true);
  }
}

void ChooseSceneGUI::ModeTypeUnlock() {
  const RoleManager& profile = *SC::GetC<RoleManager>();
  if (!profile.GetModeUnlock(ModeType::Pub)) return;
  ModeGuideNode.ShowUnlessFinished();
  // The way to this screen finishes the same step, so the hand also waits for the first visit.
  if (profile.GetIsNewMode(ModeType::Pub)) ModeGuideNode.hand->SetActive(true);
}

void ChooseSceneGUI::Back() {
  SC::GetC<GUIManager>()->HideGUI(GUIStringLocal::ChooseSceneGUI);
  SC::GetC<GUIManager>()->ShowGUI(GUIStringLocal::ChooseModeGUI);
}
