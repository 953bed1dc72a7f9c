#pragma once

#include "ui/lists/UIListItem.h"

/// A row of a recycling list that only remembers which item it shows.
class ItemComponent : public UIListItem {
 public:
  void Refresh(int index) override { Index = index; }
  void RefreshInfo(const std::string& id) override { ID = id; }
};
