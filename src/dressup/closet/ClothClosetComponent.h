#pragma once

#include <vector>

#include "dressup/closet/ClosetComponent.h"
#include "dressup/closet/ClosetSetting.h"

/// A rail of a garment wardrobe.
struct ClothClosetData {
  /// What it can hold: `clothSubTypes`, or else what its family holds.
  ClothSubTypeMask ClothSubTypeS() const;
  void Describe(engine::Fields& fields);

  ::ClothPartType ClothPartType = ::ClothPartType::None;
  /// Its children are the places of the slots.
  engine::Handle<engine::Node> ClothParent;
  ClothSubTypeMask clothSubTypes;
};

class ClothClosetComponent : public ClosetComponent {
 public:
  void Describe(engine::Fields& fields) override;

  std::vector<ClothClosetData> ClosetDataList;

 private:
  void CreatPlayerEntityByDataList() override;
};
