#pragma once

#include <vector>

#include "core/types/LaceType.h"
#include "dressup/closet/ClosetComponent.h"

class PropValue;
struct Entity;

/// The places for laces of one type.
struct LaceClosetData {
  void Describe(engine::Fields& fields);

  ::LaceType LaceType = ::LaceType::None;
  /// Each child is the place of the lace whose template has its name, and has a child "Collider"
  /// that takes taps while the lace is there.
  engine::Handle<engine::Node> Parent;
};

class LaceClosetComponent : public ClosetComponent {
 public:
  void Describe(engine::Fields& fields) override;

  std::vector<LaceClosetData> LaceDataList;

 private:
  void CreatPlayerEntityByDataList() override;
  void UsedChange(Entity* slot, const PropValue& value);
};
