#pragma once

#include <map>

#include "core/types/Language.h"
#include "ui/screens/BaseGUI.h"

/// The switches for sound, music and vibration, the list of languages, and the way to the
/// publisher's privacy settings.
class GameSettingGUI : public BaseGUI {
 public:
  void SoundBtnClick();
  void MusicBtnClick();
  void VibrationBtnClick();
  void LanguageBtnClick();
  void LanguageOff();
  void PrivacyPolicyClick();
  void BackBtnClick();

 private:
  void OnCreate() override;
  void OnEnable() override;

  void ShareBtnClick();
  void CommentBtnClick();
  /// Flips a saved "...Off" flag and answers with its new value.
  bool Toggle(std::string_view key);
  void ChangeState();
  void CreateItem();
  void MarkLanguage();
  void InitPrivacyPolicy();

  engine::Handle<engine::Node> SettingPanel;
  engine::Handle<engine::Node> LanguagePanel;
  engine::Handle<engine::Node> PrivacyPolicy;
  std::map<Language, engine::Handle<engine::Node>> languageItems_;
};
