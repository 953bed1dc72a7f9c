#pragma once

#include <span>

#include "engine/base/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/graphics/Quads.h"

namespace engine {

/// Adds `quads`, which lie in the plane z = 0 of `toWorld`, tinted with `color`.
void DrawQuads(DrawList& list, std::span<const Quad> quads, Color color, const DrawStyle& style,
               const Mat4& toWorld);

}  // namespace engine
