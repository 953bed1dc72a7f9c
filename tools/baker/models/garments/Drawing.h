#pragma once

#include <optional>
#include <string>
#include <vector>
#include "baker/models/geometry/Math.h"

namespace baker::garments {

using Polyline = std::vector<vec2>;

/// Piece files give lengths in millimetres.
inline constexpr float kMillimetre = 0.001f;

/// Reads a drawing on the front view of the figure: SVG's absolute M, L, Q and C commands, in
/// millimetres, y up. The text draws the half at x >= 0 and the other half is its mirror image,
/// unless the text begins with "once". A stroke that begins on the centre line is joined with its
/// mirror image. Nothing when the text is malformed.
std::optional<std::vector<Polyline>> ParseDrawing(const std::string& text);

/// Distance to the nearest edge of the closed `outlines`, negative inside by the even-odd rule.
float SignedDistance(const std::vector<Polyline>& outlines, vec2 point);

}  // namespace baker::garments
