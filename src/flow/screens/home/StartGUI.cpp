/*
 * Runs the home screen: its buttons lead to the other screens, and its start and skip buttons take
 * on the look of the waiting client. OnCreate wires the buttons and notes the start button's
 * place, and OnStart subscribes to changes of the requirement. Each change then passes through
 * RequireChange to InitBtnState, which sets looks, position and pulse together.
 */
#include "flow/screens/home/StartGUI.h"

#include <utility>

#include "core/config/GameSetting.h"
#include "core/facade/SmallManager.h"
#include "core/helpers/NodeHelper.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/animation/Animator.h"
#include "engine/publisher/Publisher.h"
#include "engine/render/Graphics.h"
#include "engine/ui/controls/Button.h"
#include "flow/levels/LevelManager.h"
#include "flow/modes/GameModeManager.h"
#include "flow/screens/home/ClientBubble.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"
#include "ui/widgets/MyText.h"

namespace {

// Looks the manager up at each call, so no pointer to it is kept between clicks.
GUIManager& Screens() { return *SC::GetC<GUIManager>(); }

}  // namespace

void StartGUI::OnCreate() {
  RemoveCanvas();
  const engine::Node* buttons = GetNode()->At("Btn");
  const auto wire = [&](std::string_view name, void (StartGUI::*action)()) {
    buttons->At<engine::Button>(name)->onClick.Add({this, action});
  };
  wire("StartBtn", &StartGUI::StartGame);
  wire("CancelBtn", &StartGUI::CancelGame);
  wire("SettingBtn", &StartGUI::SettingGame);
  wire("PhotoGUIBtn", &StartGUI::ShowPhotoGUI);
  wire("ClosetGUIBtn", &StartGUI::ClosetGUI);
  wire("ShopGUIBtn", &StartGUI::ShowShopGUI);

  StartGuideNode = {buttons->At("StartBtn/GuideHand"), GuideStep::Start};
  StartBtnR = buttons->At("StartBtn/R");
  CancelBtnR = buttons->At("CancelBtn/R");
  // Has to be read before InitBtnState first moves the button, or the place beside the skip button
  // would be lost.
  startBtnX_ = StartBtnR->Parent()->GetRect()->AnchoredPosition().x;
}

void StartGUI::OnEnable() {
  // Back from a level or another screen: a good moment to give back what it left free.
  if (std::exchange(shown_, true)) engine::Graphics::Get().TrimAfterNextFrame();
  engine::Publisher::Get().ShowConsentBanner();
  SC::GetC<SmallManager>()->ShowBannerAd();
}

void StartGUI::OnStart() {
  engine::Publisher::Get().SetInterstitialPacing({.secondsBeforeFirst = 10,
                                                  .secondsBetween = 30,
                                                  .mostGamesBetween = 100,
                                                  .secondsAfterRewarded = -1});
  StartGuideNode.ShowUnlessFinished();
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::RequireChange, {this, &StartGUI::RequireChange}, true);
}

void StartGUI::StartGame() {
  // Tells the hint that its step was followed before the screen that holds it is hidden.
  StartGuideNode.Follow();
  Screens().HideGUI(GUIStringLocal::StartGUI);
  Screens().ShowGUI(GUIStringLocal::ChooseModeGUI);
}

// Skips the choice of a mode that StartGame leads to: the game mode manager gets its ready event
// directly, and the check for an advert comes last.
void StartGUI::CancelGame() {
  Screens().HideGUI(GUIStringLocal::StartGUI);
  SC::GetC<GameModeManager>()->ReadyEvent();
  SC::GetC<SmallManager>()->CheckSkipInsertAd();
}

void StartGUI::SettingGame() { Screens().ShowGUI(GUIStringLocal::GameSettingGUI); }

void StartGUI::ShowPhotoGUI() {
  // Opening the photos counts as having seen the new one, so the flag is cleared here.
  SC::GetC<RoleData>()->SetRoleData(StoreKeyLocal::NewPhoto, false);
  Screens().ShowGUI(GUIStringLocal::RankGUI);
}

void StartGUI::ClosetGUI() {
  // The closet replaces the home screen, while the shop, the photos and the settings open over it.
  Screens().HideGUI(GUIStringLocal::StartGUI);
  Screens().ShowGUI(GUIStringLocal::ClosetGUI);
}

void StartGUI::ShowShopGUI() { Screens().ShowGUI(GUIStringLocal::ShopGUI); }

bool StartGUI::IsForceHideCancelBtn() {
  // The limit itself is included: with a limit of 2, level 2 still hides the skip button and level
  // 3 shows it.
  return SC::GetC<LevelManager>()->GetNowLevelI(ModeType::Demo) <=
         GameSetting::Ins()->HideCancleBtnLevel;
}

void StartGUI::RequireChange() { InitBtnState(WaitingClientType()); }

void StartGUI::InitBtnState(RequireType type) {
  const std::string look = engine::EnumName(type);
  const bool canSkip = !IsForceHideCancelBtn();
  NodeHelper::HideChildrenButOne(StartBtnR, look);
  NodeHelper::HideChildrenButOne(CancelBtnR, canSkip ? look : "");
  engine::RectTransform* startBtn = StartBtnR->Parent()->GetRect();
  // With a noted place of 150, the button stands at 150 beside the skip button and at 0 when it is
  // alone. Its height is kept.
  startBtn->SetAnchoredPosition({canSkip ? startBtnX_ : 0, startBtn->AnchoredPosition().y});

  // A client of type Nothing has spoken lines on the buttons in place of a fixed look, so the
  // texts are filled in and the pulse rests.
  const bool freeHand = type == RequireType::Nothing;
  if (freeHand) InitNothingBtnInfo();
  if (auto* pulse = StartBtnR->Get<engine::Animator>()) {
    pulse->SetEnabled(!freeHand);
    // The pulse can be stopped at any size, so the scale is put back by hand once the animator no
    // longer writes it.
    if (freeHand) StartBtnR->SetLocalScale(engine::Vec3(1));
  }
}

void StartGUI::InitNothingBtnInfo() {
  // Both labels are filled even when the skip button is hidden, which does no more than prepare a
  // text.
  ShowClientTalk(*StartBtnR->At<MyText>("Nothing/Text"), ClientTalkType::Take);
  ShowClientTalk(*CancelBtnR->At<MyText>("Nothing/Text"), ClientTalkType::Skip);
}
