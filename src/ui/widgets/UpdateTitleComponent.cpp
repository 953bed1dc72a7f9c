/*
 * Forwards drags on a posing handle to a callback and places a label over a followed node. Both
 * depend on other objects being there, and do nothing when one is missing.
 */
#include "ui/widgets/UpdateTitleComponent.h"

#include "core/registry/SC.h"
#include "dressup/posing/BodyIKManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/events/EventTrigger.h"

void UpdateTitleComponent::Describe(engine::Fields& fields) {
  fields.Add("mTitleItem", mTitleItem).Add("mTransOffset", mTransOffset);
  fields.Add("mTitleOffset", mTitleOffset).Add("targetTrans", targetTrans);
  fields.Method("OnDrag", this, &UpdateTitleComponent::OnDrag);
  fields.Method("OnDomn", this, &UpdateTitleComponent::OnDomn);
}

void UpdateTitleComponent::OnDrag() {
  const auto* posing = SC::GetC<BodyIKManager>();
  const auto* trigger = GetNode()->GetInChildren<engine::EventTrigger>();
  if (posing && posing->IsControl && trigger) mCallback(trigger->Current().delta, targetTrans);
}

void UpdateTitleComponent::ChangeTitlePos(engine::Node* trans) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!mTitleItem || !mTitleItem->Parent() || !trans || !camera) return;
  // `mTransOffset` is added in the world, so its size on screen changes with the camera.
  // `mTitleOffset` is added only after the conversion to the space of the label's parent, so it
  // stays the same at every distance.
  const engine::Vec2 point = camera->WorldToScreen(trans->Position() + mTransOffset);
  if (const auto local = engine::ScreenToLocal(*mTitleItem->Parent(), point)) {
    mTitleItem->SetLocalPosition(engine::Vec3(*local, 0) + mTitleOffset);
  }
}
