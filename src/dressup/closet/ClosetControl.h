#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class ClosetComponent;
class PlayerComponent;
struct Entity;

/// The finger in the closet: a drag turns the room, and a tap picks a locked wardrobe, a hanger or
/// a lace, by the layers "Closet", "Cloth" and "Lace". Points are screen pixels.
class ClosetControl : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Handle<engine::Node> RoomNode;
  /// Degrees for each canvas unit dragged to the left.
  float RotateSpeed = 10;

 private:
  void Update() override;

  void MouseDown(engine::Vec2 point);
  void MouseMove(engine::Vec2 point);
  void MouseUp(engine::Vec2 point);
  void CheckClick(engine::Node* hit);
  void CheckClickCloset(ClosetComponent* wardrobe);
  void CheckClickCloth(const PlayerComponent* hanger);
  void CheckClickLace(const PlayerComponent* hanger);
  void SortCloth(const Entity* slot);
  void ChooseCloth(const Entity* slot);
  void ChooseLace(const Entity* slot);

  engine::Vec2 MouseDownPos{0};
  engine::Vec2 LastPos{0};
  bool RotateStart = false;
  /// What lay under the press.
  engine::Handle<engine::Node> raycastResult;
};
