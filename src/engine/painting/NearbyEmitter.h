#pragma once

#include "engine/painting/PaintEmitter.h"

namespace engine {

/// Paints where its node stands, as seen along the node's +z and turned with it.
class NearbyEmitter : public PaintEmitter {
 public:
  /// One lasting hit, which is a step of its own in the history.
  virtual void ManuallyHitNow();

  void Describe(Fields& fields) override;

  /// While it runs, the paintables show the hit that it would make.
  bool preview = true;

 protected:
  void Emit() override;
  void OnDisable() override;
};

}  // namespace engine
