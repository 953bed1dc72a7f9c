#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/painting/PaintView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class HitReceiver;
class PaintEdits;

/// Turns touches or places into hits for the enabled receivers on its node and below it.
class PaintEmitter : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Of the paintables that it reaches.
  LayerMask layers;
  /// Its paint can be undone, one stroke or stamp at a time.
  bool storeStates = true;

 protected:
  /// Each frame while it runs, when everything has been posed and laid out.
  virtual void Emit() = 0;

  /// Lasting paint, as part of the history's open step.
  void Commit(const PaintView& view, std::span<const Vec2> places);
  /// Paint that the next preview, or any lasting change, takes off again.
  void Preview(const PaintView& view, Vec2 place);
  /// Where the paint of hits at `places` can land, for a view of just that.
  PaintView::Area ReachOf(std::span<const Vec2> places) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<HitReceiver*> Receivers() const;
  bool Send(const PaintView& view, std::span<const Vec2> places, PaintEdits* edits);
};

}  // namespace engine
