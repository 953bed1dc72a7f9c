#pragma once

#include "ui/lists/UIListItem.h"

/// A page of the scene modes' garment pager. Its child "Text" holds its index. With a child
/// "Unlock", a button with an "Image", it also shows the mode's garment of that index and puts it
/// on when tapped, unless that is locked.
class ClothPageItem : public UIListItem {
 public:
  void Refresh(int index) override;
};
