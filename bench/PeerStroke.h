#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"

struct MyPaintSurface;

/// A stroke of round dabs drawn by libmypaint, the dab's peer, on a fixed tiled surface of its own.
class PeerStroke {
 public:
  struct Dabs {
    /// In texels from the surface's bottom left, as a paintable texture's rows run.
    std::vector<engine::Vec2> centres;
    /// In texels.
    float radius = 0;
    engine::Color color;
    float opacity = 1;
    /// libmypaint's own: how far from the centre a dab keeps its full strength, from 0 to 1.
    float hardness = 1;
  };

  PeerStroke(engine::IVec2 size, Dabs dabs);

  /// Every dab, then the end of atomic drawing, where the tiled surface does most of its work.
  /// Strokes paint over one another.
  void Draw();

 private:
  std::unique_ptr<MyPaintSurface, void (*)(MyPaintSurface*)> surface_;
  int height_;
  Dabs dabs_;
};
