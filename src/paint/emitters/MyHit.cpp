/*
 * Passes brush settings on to the painters below an emitter. The cache finds them once and turns
 * them into usable pointers again for every change; the two emitter classes differ in their use of
 * spacing and in when they paint.
 */
#include "paint/emitters/MyHit.h"

#include "core/registry/SC.h"
#include "engine/scene/Fields.h"
#include "paint/undo/RevokeManager.h"

using engine::Color;
using engine::TexturePtr;

void MyHitCache::InitPaintTexture(engine::Node* obj) {
  hitTextures.clear();
  for (auto* receiver : obj->GetAllInChildren<engine::HitReceiver>(engine::Search::All)) {
    // Receivers that can't take brush settings are left out, so the cast in Painters succeeds for
    // whatever is stored here.
    if (dynamic_cast<engine::IHitTexture*>(receiver)) {
      hitTextures.emplace_back(dynamic_cast<engine::Component*>(receiver));
    }
  }
}

void MyHitCache::ChangerPaintTexture(Color color, float radius,
                                     std::span<const TexturePtr> param) const {
  for (engine::IHitTexture* painter : Painters()) {
    // The overload is chosen by argument type: radius, colour, then textures.
    painter->ChangerPaintTexture(radius);
    painter->ChangerPaintTexture(color);
    painter->ChangerPaintTexture(param);
  }
}

void MyHitCache::ChangerPaintRadius(float radius) const {
  for (engine::IHitTexture* painter : Painters()) painter->ChangerPaintTexture(radius);
}

std::vector<engine::IHitTexture*> MyHitCache::Painters() const {
  std::vector<engine::IHitTexture*> painters;
  for (engine::Component* component : hitTextures) {
    // A painter destroyed since the search leaves an empty handle, which is skipped.
    if (component) painters.push_back(dynamic_cast<engine::IHitTexture*>(component));
  }
  return painters;
}

void MyHitScreen::ChangeBrush_UV(Color color, float radius, float spacing,
                                 std::span<const TexturePtr> param) {
  myHitCache.ChangerPaintTexture(color, radius, param);
  interval = spacing;
}

void MyHitScreen::Describe(engine::Fields& fields) {
  ScreenEmitter::Describe(fields);
  fields.Add("CameraTag", CameraTag).Add("StepSubType", StepSubType);
}

void MyHitNearby::ManuallyHitNow() {
  NearbyEmitter::ManuallyHitNow();
  // Stored after the hit, so that the stamp comes before the snapshot.
  if (storeStates) SC::GetC<RevokeManager>()->StoreAllStates();
}

void MyHitNearby::ChangeBrush_UV(Color color, float radius, float /*spacing*/,
                                 std::span<const TexturePtr> param) {
  myHitCache.ChangerPaintTexture(color, radius, param);
}

void MyHitNearby::Describe(engine::Fields& fields) {
  NearbyEmitter::Describe(fields);
  fields.Add("StepSubType", StepSubType);
}
