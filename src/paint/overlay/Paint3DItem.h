#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/ui/events/Handlers.h"

namespace engine {
class ScrollView;
}

/// An item of a scroll view that hands its drags on to the view while the finger is over that.
class Paint3DItem : public engine::Component, public engine::DragHandler {
 public:
  void Init(std::string id, bool move);
  /// Puts `Item` on what the main camera shows at that pixel, or else at the pixel itself.
  void PaintAt(engine::Vec2 screenPosition);

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  void Describe(engine::Fields& fields) override;

  std::string ID;
  bool CanMove = false;

  engine::Handle<engine::Node> Item;
  engine::LayerMask layers;
  /// How far above a finger the item goes, in pixels of the design size.
  float ScreenPosOffset = 0;
  /// How far off the surface, in world units.
  float HitWorldPosOffset = 0;

 protected:
  void OnCreate() override;

 private:
  engine::Handle<engine::ScrollView> scrollView;
};
