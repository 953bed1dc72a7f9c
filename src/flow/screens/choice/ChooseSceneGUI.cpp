#include "flow/screens/choice/ChooseSceneGUI.h"

#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "flow/modes/GameModeManager.h"
#include "gallery/background/MapData.h"
#include "gallery/background/MapManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

namespace {

constexpr ModeType kScenes[] = {ModeType::Pub, ModeType::Beach, ModeType::Business, ModeType::Home};

/// Null when the scene has no backdrop of its own.
engine::Texture* Backdrop(ModeType scene) {
  const MapData* data = SC::GetC<MapManager>()->GetData(engine::EnumName(scene));
  return data ? data->MapBG.get() : nullptr;
}

}  // namespace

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

void ChooseSceneGUI::OnEnable() {
  BaseGUI::OnEnable();
  // A backdrop takes longer to decode than a frame lasts, and the frame that starts a scene shows
  // it, so those the open cards lead to start decoding while the player chooses.
  for (const ModeType scene : kScenes) {
    engine::Texture* backdrop = Backdrop(scene);
    if (backdrop && SC::GetC<RoleManager>()->GetModeUnlock(scene)) backdrop->DecodeAhead();
  }
}

void ChooseSceneGUI::OnDisable() {
  BaseGUI::OnDisable();
  const ModeType chosen = SC::GetC<GameModeManager>()->GetModeType();
  for (const ModeType scene : kScenes) {
    engine::Texture* backdrop = Backdrop(scene);
    if (backdrop && scene != chosen) backdrop->ReleaseDecoded();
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
