#pragma once

#include "core/types/GuideStep.h"
#include "engine/base/Handle.h"

namespace engine {
class Node;
}

/// A screen's tutorial hand, and the guide step that following it finishes.
struct GuideHint {
  void ShowUnlessFinished() const;
  void Hide() const;
  /// The player has used the control. That finishes the step only if the hand was in view.
  void Follow() const;

  engine::Handle<engine::Node> hand;
  GuideStep step = GuideStep::None;
};
