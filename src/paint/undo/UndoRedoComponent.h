#pragma once

#include "engine/scene/Component.h"

/// The buttons "UndoBtn" and "RedoBtn", each with the looks "Can" and "Cant". They are there only
/// with GameSetting::StorePaint.
class UndoRedoComponent : public engine::Component {
 public:
  void UndoAll();
  void RedoAll();
  void RefreshState();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::Node> RedoBtn;
  engine::Handle<engine::Node> UndoBtn;
};
