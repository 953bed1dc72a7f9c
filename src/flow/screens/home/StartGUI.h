#pragma once

#include "core/types/RequireType.h"
#include "flow/screens/GuideHint.h"
#include "ui/screens/BaseGUI.h"

/// The home screen, where the player takes the waiting client on or sends for another. Under "R",
/// each of those two buttons holds one look for every RequireType, by name.
class StartGUI : public BaseGUI {
 public:
  void StartGame();
  void CancelGame();
  void SettingGame();
  void ShowPhotoGUI();
  void ClosetGUI();
  void ShowShopGUI();

  /// True in the first levels, whose clients cannot be skipped.
  static bool IsForceHideCancelBtn();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  void RequireChange();
  void InitBtnState(RequireType type);
  void InitNothingBtnInfo();

  GuideHint StartGuideNode;
  engine::Handle<engine::Node> StartBtnR;
  engine::Handle<engine::Node> CancelBtnR;
  /// Where the start button stands while the skip button is beside it.
  float startBtnX_ = 0;
  /// The first showing follows the launch, whose freed pages the first level reuses.
  bool shown_ = false;
};
