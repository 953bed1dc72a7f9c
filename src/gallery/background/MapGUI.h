#pragma once

#include "ui/screens/BaseGUI.h"

/// The sheet over the photo screen on which backgrounds are bought, chosen and tinted. Its child
/// "Group" lists them in MapItem cells.
class MapGUI : public BaseGUI {
 public:
  /// The one constructed last.
  static inline engine::Handle<MapGUI> Ins;

  MapGUI() { Ins = this; }

  void Back();
  void Describe(engine::Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override { Refesh(); }

 private:
  void ListChange();
  void Refesh();
};
