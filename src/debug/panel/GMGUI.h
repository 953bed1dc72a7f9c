#pragma once

#include <string>
#include <vector>

#include "debug/HandMarker.h"

namespace engine {
class Dropdown;
class InputField;
class Text;
class Toggle;
}  // namespace engine

/// The developers' screen, shown for the whole run when GameSetting::GM is on. It keeps itself in
/// front of the other screens. The panel and its pages are hidden by scale, so that the editors on
/// them stay live.
class GMGUI : public engine::Component {
 public:
  /// The one constructed last.
  static inline engine::Handle<GMGUI> Ins;

  GMGUI() { Ins = this; }

  /// `args` take the places of "{0}", "{1}" and so on.
  void SetTip(const std::string& format, const std::vector<std::string>& args = {});

 protected:
  void OnCreate() override;
  void OnStart() override { ClosePanel(); }
  void Update() override;
  void LateUpdate() override;

 private:
  void WirePages();
  void WireValues();
  void WireSwitches();
  void WireRoleGroup();

  void TogglePanel();
  void ClosePanel();
  void ShowPage(const engine::Node* page);
  void OpenHidePage();
  void OpenPlayerPage();
  void OpenPosing();

  void SetLevel();
  void ShowLevel();
  void SetGold();
  void ShowGold();
  void GameOver();
  void ClearPlayerData();
  void FollowPointer();

  engine::Handle<engine::Node> GmPanel;
  engine::Handle<engine::Node> Info1, Info2, Info3, Info4;
  HandMarker Hand;
  engine::Handle<engine::Toggle> HandToggle;
  engine::Handle<engine::InputField> LevelField, GoldField;
  engine::Handle<engine::Text> TipText, NowLevelText;
  engine::Handle<engine::Node> GMIcon;
  engine::Handle<engine::Dropdown> Dropdown;
};
