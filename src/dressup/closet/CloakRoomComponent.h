#pragma once

#include <vector>

#include "dressup/closet/ClosetComponent.h"

/// The root of the room; it hands its wardrobes to the ClosetManager, which fills them.
class CloakRoomComponent : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  std::vector<engine::Handle<ClosetComponent>> ClothClosetList;
  std::vector<engine::Handle<ClosetComponent>> LaceClosetList;

 private:
  void OnCreate() override;
};
