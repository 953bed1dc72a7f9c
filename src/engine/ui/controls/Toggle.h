#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

class Toggle : public Control {
 public:
  /// Optional nodes that are active in one state only.
  Handle<Node> onMark, offMark;
  Event<bool> onValueChanged;

  bool IsOn() const { return on_; }
  /// Announces a change, like a tap, unless `notify` is false.
  void SetOn(bool on, bool notify = true);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { ShowMarks(); }
  void Activate() override { SetOn(!on_); }

 private:
  void ShowMarks();

  bool on_ = false;
};

}  // namespace engine
