#pragma once

#include "flow/modes/BaseMode.h"

/// The home mode, current between levels: a client walks in and waits on the start screen.
class DemoMode : public BaseMode {
 public:
  void Enter() override { Ready(); }
  void Ready() override;
};
