#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The base of one row object of a `UIList`, which is reused for one data row after another.
class UIListItem : public engine::Component {
 public:
  /// For the use of derived rows.
  int Index = 0;
  std::string ID;

  /// The row's own object.
  engine::Node* Item() const { return GetNode(); }

  virtual void Refresh(int /*index*/) {}
  virtual void RefreshInfo(const std::string& /*id*/) {}
};
