#pragma once

#include "ui/screens/BaseGUI.h"

namespace engine {
class Image;
}

/// Covers the screens until the game has started. Its bar fills by time, not by progress.
class LoadingGUI : public BaseGUI {
 public:
  void Describe(engine::Fields& fields) override;

  /// Seconds for the bar to fill.
  float AniTime = 1;

 private:
  static constexpr char LoadingAniKey[] = "LoadingGUILoad";

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::Image> bar;
};
