#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// A brush panel and its tab, a button with the looks "Choose" and "NoChoose".
struct DDDD {
  void Describe(engine::Fields& fields);

  engine::Handle<engine::Node> GroupItem;
  engine::Handle<engine::Node> BtnItem;
};

/// Tabs over brush panels; the first is chosen at first. The other panels are flattened rather than
/// deactivated, so that they go on listening.
class PaintBrushUIBtn : public engine::Component {
 public:
  /// Does nothing while the object is hidden.
  void BtnClick(engine::Node* btnItem);

  void Describe(engine::Fields& fields) override;

  std::vector<DDDD> ItemList;

 protected:
  void OnCreate() override;
};
