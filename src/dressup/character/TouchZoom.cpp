/*
 * Turns the changing distance between two fingers into the character's scale and position. Update
 * opens a pinch when the second finger lands and passes each later change of distance to Zoom.
 * Growing is worked out from the pinch's start, while shrinking goes from the current pose towards
 * the placement.
 */
#include "dressup/character/TouchZoom.h"

#include "core/camera/CcameraManager.h"
#include "core/facade/SmallManager.h"
#include "dressup/character/ControlManager.h"
#include "dressup/character/PlayerManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

using engine::Node;
using engine::TouchPhase;
using engine::Vec3;

const Trans* TouchZoom::NowTrans() const {
  return SC::GetC<PlayerManager>()->GetPlayerTrans(SC::GetC<CcameraManager>()->NowCameraTransState);
}

float TouchZoom::MinScale() const {
  constexpr float kWithoutPlacement = 30;
  const Trans* placement = NowTrans();
  return placement ? placement->scale.y : kWithoutPlacement;
}

void TouchZoom::ResetState() {
  constexpr float kSeconds = 0.5f;
  const CameraTransState state = SC::GetC<CcameraManager>()->NowCameraTransState;
  if (state == CameraTransState::None) return;
  SC::GetC<PlayerManager>()->SetPlayerTrans(state, kSeconds, StoreKeyLocal::PlayerEntity);
}

void TouchZoom::Update() {
  const auto touches = engine::Input::Get().Touches();
  Node* character = touches.size() < 2 || ControlManager::Ins->IsStop
                        ? nullptr
                        : SC::GetC<PlayerManager>()->GetPlayerNode();
  // Forgetting the pinch makes the next two-finger touch start from fresh values instead of
  // jumping by the distance between the old and new fingers.
  if (!character) return pinch_.reset();

  const float distance = glm::distance(touches[0].position, touches[1].position);
  if (!pinch_ || touches[0].phase == TouchPhase::Began || touches[1].phase == TouchPhase::Began) {
    const Vec3 centre((touches[0].position + touches[1].position) / 2.f, 0);
    pinch_ = Pinch{SmallManager::ScreenToWorldPoint(centre).y, character->Position(),
                   character->LocalScale().y};
  } else {
    Zoom(character, distance - distance_);
  }
  distance_ = distance;
}

void TouchZoom::Zoom(Node* character, float spread) {
  // With ZoomScale 100, fingers that part by 50 pixels add 0.5 to each axis.
  Vec3 scale = character->LocalScale() + spread / ZoomScale;
  if (scale.x < MinScale()) scale = Vec3(MinScale());
  if (scale.x > MaxScale()) scale = Vec3(MaxScale());

  Vec3 position = pinch_->position;
  if (spread > 0) {
    // Keeps the point between the fingers at its height. With the centre at 3, the character at 1
    // and the scale going from 30 to 45, y becomes 1 - 2 * 0.5 = 0, and the point is still at 0 +
    // 2 * 1.5 = 3.
    position.y -= (pinch_->centreHeight - position.y) * (scale.y / pinch_->scale - 1);
  } else {
    position = ShrunkPosition(character, scale.y);
  }
  // Applied last, because ShrunkPosition reads the character's scale and position from before this
  // step.
  character->SetLocalScale(scale);
  character->SetPosition(position);
}

Vec3 TouchZoom::ShrunkPosition(const Node* character, float scale) const {
  constexpr float kNearlyBack = 0.1f;
  const Trans* placement = NowTrans();
  if (!placement) return pinch_->position;

  const float smallest = placement->scale.y;
  // Sideways and in depth the character holds its place from the pinch, and takes the placement's
  // only within 0.1 of the smallest scale.
  Vec3 position = scale - smallest < kNearlyBack ? placement->position : pinch_->position;
  position.y = character->Position().y;
  // At the smallest scale there is no way left to go, and the division below would be by zero.
  if (const float before = character->LocalScale().y; before != smallest) {
    // The height covers the same share of its way as the scale does: from 50 to 45 with a smallest
    // of 30 is 5 / 20, so y goes a quarter of the rest.
    const float share = std::min(std::abs((scale - before) / (before - smallest)), 1.f);
    position.y += share * (placement->position.y - position.y);
  }
  return position;
}

void TouchZoom::Describe(engine::Fields& fields) {
  fields.Add("ZoomScale", ZoomScale).Method("ResetState", this, &TouchZoom::ResetState);
}
