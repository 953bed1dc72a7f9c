#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// On a screen's root: the elements that the GM panel may hide. With GameSetting::GM off it does
/// nothing.
class GuiHideItem : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  std::vector<engine::Handle<engine::Node>> Items;
  /// The screen's key, once it has started.
  std::string GuiName;

 protected:
  void OnStart() override;
};
