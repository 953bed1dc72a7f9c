#pragma once

#include "core/types/ItemGroupType.h"
#include "engine/scene/Component.h"

/// Makes the toggle on its node unlock or lock every item of one family. It does not show what is
/// saved.
class UnlockItemGM : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  ItemGroupType itemType = ItemGroupType::None;

 protected:
  void OnCreate() override;

 private:
  void UnlockAll(bool unlock);
};
