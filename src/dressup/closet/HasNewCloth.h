#pragma once

#include "engine/scene/Component.h"

/// The badge on the closet button: its child "Full" shows when a new piece found no slot, and
/// otherwise "Hot" when there is a new piece. Either may be left out.
class HasNewCloth : public engine::Component {
 private:
  void OnStart() override;
  void Change();
};
