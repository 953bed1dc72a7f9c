#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Points with its child "Item" at a cell that a grid has jumped to, until the next press anywhere.
class ChooseItemTip : public engine::Component {
 public:
  ChooseItemTip() { Ins = this; }

  /// The tip that was constructed last, or null.
  static inline engine::Handle<ChooseItemTip> Ins;

  /// `pos` is local to `item`, below which the pointer moves.
  void Show(engine::Node* item, engine::Vec3 pos);

 protected:
  void OnCreate() override { InitAwake(); }
  void Update() override;

 private:
  void InitAwake();

  engine::Handle<engine::Node> Item;
  bool initAwake = false;
};
