#pragma once

#include "ui/lists/UIListItem.h"

struct MapData;

/// One background in the chooser. A tap buys it while it is locked and chooses it afterwards.
class MapItem : public UIListItem {
 public:
  void Refresh(int index) override;

 protected:
  void OnCreate() override;

 private:
  void ShowPrice();
  void ChooseItem();
  void UnlockItem();

  const MapData* data = nullptr;
};
