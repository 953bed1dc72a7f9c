/*
 * Shows the gold of its offer and pays it out when GerReward is called; paying and cancelling both
 * end by hiding the screen.
 */
#include "services/ads/ADRewardGUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

void ADRewardGUI::Describe(engine::Fields& fields) {
  fields.Method("GerReward", this, &ADRewardGUI::GerReward);
}

void ADRewardGUI::OnEnable() { GetNode()->SetAsLastSibling(); }

void ADRewardGUI::OnStart() {
  GetNode()->At<engine::Button>("Info/CancleBtn")->onClick.Add({this, &ADRewardGUI::Cancle});
  // The amount is written at start only, whereas Grant looks the price up again when it pays.
  GetNode()->At<engine::Text>("Info/Price/Text")->text = std::to_string(offer.GetGold());
}

void ADRewardGUI::GerReward() {
  offer.Grant();
  Cancle();
}

void ADRewardGUI::Cancle() { SC::GetC<GUIManager>()->HideGUI(GUIStringLocal::ADRewardGUI); }
