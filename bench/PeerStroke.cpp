/*
 * Draws a stroke straight through libmypaint's surface calls, without its brush engine.
 */
#include "PeerStroke.h"

#include <mypaint-fixed-tiled-surface.h>

// The surface is kept through its interface pointer, and the unref as deleter releases the whole
// of it.
PeerStroke::PeerStroke(engine::IVec2 size, Dabs dabs)
    : surface_(
          mypaint_fixed_tiled_surface_interface(mypaint_fixed_tiled_surface_new(size.x, size.y)),
          mypaint_surface_unref),
      height_(size.y),
      dabs_(std::move(dabs)) {}

void PeerStroke::Draw() {
  const auto& [centres, radius, color, opacity, hardness] = dabs_;
  mypaint_surface_begin_atomic(surface_.get());
  // With a height of 512, a centre at y = 100 is drawn at 412.
  for (const engine::Vec2 centre : centres) {
    // Its rows run downwards.
    mypaint_surface_draw_dab(surface_.get(), centre.x, float(height_) - centre.y, radius, color.r,
                             color.g, color.b, opacity, hardness, /*alpha_eraser=*/1,
                             /*aspect_ratio=*/1, /*angle=*/0, /*lock_alpha=*/0, /*colorize=*/0);
  }
  MyPaintRectangle changed;
  mypaint_surface_end_atomic(surface_.get(), &changed);
}
