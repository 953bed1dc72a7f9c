/*
 * Turns a control's activation, by click or submit, into an event.
 */
#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

class Button : public Control {
 public:
  Event<> onClick;

  void Describe(Fields& fields) override;

 protected:
  void Activate() override { onClick(); }
};

}  // namespace engine
