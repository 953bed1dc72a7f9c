/*
 * Scales and shifts a hanger's Body to suit the bounds of the item's meshes, by one rule for laces
 * and another for pieces.
 */
#include "dressup/closet/Hanger.h"

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

using engine::Vec3;

namespace {

constexpr float kMostGrowth = 1.3f;

}  // namespace

void Hanger::Fit(engine::Node* item) {
  engine::Bounds bounds;
  for (const auto* renderer : item->GetAllInChildren<engine::Renderer>(engine::Search::All)) {
    if (renderer->mesh) bounds.Add(renderer->mesh->bounds);
  }
  if (!Body || bounds.Empty()) return;

  if (Box) {
    const Vec3 room = *Box / bounds.Size();
    // The tightest axis decides: a box of 2, 2, 2 and a lace of 4, 1, 2 give ratios 0.5, 2 and 1,
    // so the scale is 0.5.
    const float scale = std::min({room.x, room.y, room.z});
    Body->SetLocalScale(Vec3(scale));
    Body->SetLocalPosition((bounds.min + bounds.max) / -2.f * scale);
  } else {
    const float top = std::clamp(bounds.max.y - Shoulder, Top.x, Top.y);
    const float extent = std::max(bounds.Size().x, bounds.Size().y - top);
    // Pieces never shrink. With SmallestExtent 0.6, an extent of 0.5 grows by 1.2, while 0.3 would
    // need 2 and stops at 1.3.
    const float scale = std::clamp(SmallestExtent / extent, 1.f, kMostGrowth);
    if (Hook) Hook->SetLocalScale(Vec3(scale));
    Body->SetLocalScale(Vec3(scale));
    Body->SetLocalPosition({0, (top - bounds.max.y) * scale, 0});
  }
}

void Hanger::Describe(engine::Fields& fields) {
  fields.Add("Body", Body)
      .Add("Hook", Hook)
      .Add("SmallestExtent", SmallestExtent)
      .Add("Top", Top)
      .Add("Shoulder", Shoulder)
      .Add("Box", Box);
}
