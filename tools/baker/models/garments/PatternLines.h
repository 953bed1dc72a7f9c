#pragma once

#include "baker/models/garments/Cutting.h"
#include "baker/models/garments/Drawing.h"

namespace baker::garments {

/// Carries lines drawn on the front view over to the part's pattern. They break where they leave
/// the cloth.
std::vector<Polyline> TraceLines(const Mesh& part, const std::vector<Polyline>& drawing);

/// Likewise for every point of the drawing; points beside the cloth are left out.
Polyline TracePoints(const Mesh& part, const std::vector<Polyline>& drawing);

/// The edges of a laid-out part.
struct PatternEdges {
  /// Closed, all around the cloth.
  std::vector<Polyline> outlines;
  /// The stretches that are not sewn to the other panel: necklines, armholes and hems.
  std::vector<Polyline> hems;
};

PatternEdges FindEdges(const Mesh& part);

/// Lines that run `distance` texels inside the given stretches of `edges`, leaving out the places
/// where the cloth is too narrow for that.
std::vector<Polyline> Inset(const std::vector<Polyline>& stretches, const PatternEdges& edges,
                            float distance);

}  // namespace baker::garments
