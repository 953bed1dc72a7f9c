/*
 * Runs the settings screen, which swaps between a panel of switches and a panel of languages. The
 * switches live in the saved role data; a click flips the flag, redraws the buttons from what was
 * saved and then adjusts the sound. The language rows are built once at creation, and afterwards
 * only their marks change.
 */
#include "flow/screens/home/GameSettingGUI.h"

#include "core/helpers/NodeHelper.h"
#include "core/language/LanguageManager.h"
#include "core/language/MessageManager.h"
#include "core/sound/SoundManager.h"
#include "core/storage/RoleData.h"
#include "engine/publisher/Publisher.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "services/ads/AdManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

using engine::Button;
using engine::Node;

void GameSettingGUI::OnCreate() {
  RemoveCanvas();
  SettingPanel = GetNode()->At("Setting");
  LanguagePanel = GetNode()->At("LanguagePanel");
  PrivacyPolicy = SettingPanel->At("PrivacyPolicy");

  // Paths start at the screen's own node, so the switches lie under "Setting/Setting" and the
  // other buttons of that panel under "Setting/Btn".
  const auto wire = [this](std::string_view path, void (GameSettingGUI::*action)()) {
    GetNode()->At<Button>(path)->onClick.Add({this, action});
  };
  wire("Setting/Setting/SoundBtn", &GameSettingGUI::SoundBtnClick);
  wire("Setting/Setting/MusicBtn", &GameSettingGUI::MusicBtnClick);
  wire("Setting/Setting/VibrationBtn", &GameSettingGUI::VibrationBtnClick);
  wire("Setting/Setting/LanguageBtn", &GameSettingGUI::LanguageBtnClick);
  wire("Setting/Btn/BackBtn", &GameSettingGUI::BackBtnClick);
  wire("Setting/Btn/ShareBtn", &GameSettingGUI::ShareBtnClick);
  wire("Setting/Btn/CommentBtn", &GameSettingGUI::CommentBtnClick);
  wire("Setting/PrivacyPolicy", &GameSettingGUI::PrivacyPolicyClick);
  wire("LanguagePanel/Ok", &GameSettingGUI::LanguageOff);

  // Puts the screen in its first state, with the switches in front, whatever the scene had left
  // active.
  LanguageOff();
  ChangeState();
  CreateItem();
}

void GameSettingGUI::OnEnable() {
  InitPrivacyPolicy();
  // Other screens open this one without hiding themselves, so it has to come after them among the
  // siblings to lie on top.
  GetNode()->SetAsLastSibling();
}

void GameSettingGUI::ChangeState() {
  for (const std::string name : {"Sound", "Music", "Vibration"}) {
    // The flags record what is off. With nothing saved the default is false, so a new player
    // starts with all three on.
    const bool off = SC::GetC<RoleData>()->GetRoleData(name + "Off", false);
    const Node* button = SettingPanel->At("Setting/" + name + "Btn");
    button->At("Off")->SetActive(off);
    button->At("On")->SetActive(!off);
  }
}

bool GameSettingGUI::Toggle(std::string_view key) {
  RoleData& player = *SC::GetC<RoleData>();
  const bool off = !player.GetRoleData(key, false);
  player.SetRoleData(key, off);
  // Must follow the save, because the buttons are redrawn from the saved flags and not from the
  // local value.
  ChangeState();
  return off;
}

void GameSettingGUI::SoundBtnClick() {
  // Only switching off needs an action, to cut sounds that are already playing. The music is
  // spared, as it has its own switch.
  if (Toggle("SoundOff")) SC::GetC<SoundManager>()->StopAllSound(/*stopBGM=*/false);
}

void GameSettingGUI::MusicBtnClick() {
  if (Toggle("MusicOff")) {
    SC::GetC<SoundManager>()->StopBGM();
  } else {
    // By this time Toggle has already saved "MusicOff" as false.
    SC::GetC<SoundManager>()->PlayBGM();
  }
}

void GameSettingGUI::VibrationBtnClick() { Toggle("VibrationOff"); }

// Makes one row for each member of Language from a hidden model, and keeps the rows by language so
// that MarkLanguage can find them later.
void GameSettingGUI::CreateItem() {
  Node* model = LanguagePanel->At("Scroll View/Viewport/Content/Item");
  NodeHelper::HideItem(model);
  for (const auto& member : engine::EnumMembers<Language>()) {
    Node* item = languageItems_[member.value] = NodeHelper::CreateItem(model);
    // Both callbacks run after the loop has moved on, so they copy the row's pointer and the enum
    // member instead of referring to the loop's variables.
    const auto showOwnName = [item, member] {
      item->At<engine::Text>("Select/Text")->text =
          SC::GetC<MessageManager>()->GetMessageWithLanguage("LanguageID", member.name);
    };
    const auto choose = [this, member] {
      SC::GetC<LanguageManager>()->ChangeLanguage(member.value);
      // Comes after the change, since the marks are compared with the manager's current language.
      MarkLanguage();
    };
    SC::GetC<MessageManager>()->GetMessageByLanguage(member.value, {item, showOwnName});
    item->At<Button>(".")->onClick.Add({this, choose});
  }
  MarkLanguage();
}

void GameSettingGUI::MarkLanguage() {
  for (const auto& [language, item] : languageItems_) {
    item->At("Chosen")->SetActive(language == SC::GetC<LanguageManager>()->Language);
  }
}

void GameSettingGUI::LanguageBtnClick() {
  SettingPanel->SetActive(false);
  LanguagePanel->SetActive(true);
}

void GameSettingGUI::LanguageOff() {
  LanguagePanel->SetActive(false);
  SettingPanel->SetActive(true);
}

void GameSettingGUI::ShareBtnClick() { SC::GetC<AdManager>()->ShareFunction(); }

void GameSettingGUI::CommentBtnClick() {
  SC::GetC<AdManager>()->JumpToStore();
  // Saved on the click itself: it tells that the player was sent to the store, not that a comment
  // was written.
  SC::GetC<RoleData>()->SetRoleData("IsAlreadyJumpToStore", true);
}

void GameSettingGUI::InitPrivacyPolicy() {
  // The answer goes straight into SetActive, so the entry is visible only where the rules apply.
  // It is asked at each enabling.
  engine::Publisher::Get().AskIfPrivacyRulesApply({PrivacyPolicy.Get(), &Node::SetActive});
}

void GameSettingGUI::PrivacyPolicyClick() { engine::Publisher::Get().ShowPrivacySettings(); }

void GameSettingGUI::BackBtnClick() {
  SC::GetC<GUIManager>()->HideGUI(GUIStringLocal::GameSettingGUI);
}
