#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// The texels of row `y` from `begin` up to, but not including, `end`.
struct TexelRun {
  int y = 0;
  int begin = 0;
  int end = 0;
};

/// Which texels of a texture each triangle of a mesh shows. A triangle at the rim of an island also
/// gets the few texels beside it that filtering reads, so that paint crosses a seam without a line.
class Chart {
 public:
  Chart(const Mesh& mesh, IVec2 size);

  /// From the lowest row up.
  std::span<const TexelRun> RunsOf(size_t triangle) const { return runs_[triangle]; }
  /// The first and last column and row of those runs; the first are the greater where there are
  /// none.
  const std::pair<IVec2, IVec2>& ReachOf(size_t triangle) const { return reaches_[triangle]; }
  /// Some texel is shown by more than one triangle, as where islands overlap in the texture.
  bool SharesTexels() const { return sharesTexels_; }

 private:
  std::vector<std::vector<TexelRun>> runs_;
  std::vector<std::pair<IVec2, IVec2>> reaches_;
  bool sharesTexels_ = false;
};

/// Calls `visit` with each run of the texels, within `size`, whose centres lie in the triangle.
/// Triangles that share an edge share no texel and leave none out.
template <class Visit>
void ScanTriangle(Vec2 a, Vec2 b, Vec2 c, IVec2 size, Visit visit) {
  if (b.y < a.y) std::swap(a, b);
  if (c.y < b.y) std::swap(b, c);
  if (b.y < a.y) std::swap(a, b);
  const auto firstFrom = [](float edge, int limit) {
    // Rounded up by hand: it is never negative, and std::ceil is a call where SSE4 is not assumed.
    const float from = glm::clamp(edge - 0.5f, 0.f, float(limit));
    return int(from) + (float(int(from)) < from);
  };
  for (int y = firstFrom(a.y, size.y), top = firstFrom(c.y, size.y); y < top; ++y) {
    const auto crossing = [row = y + 0.5f](Vec2 low, Vec2 high) {
      return low.x + (high.x - low.x) * (row - low.y) / (high.y - low.y);
    };
    const int one = firstFrom(crossing(a, c), size.x);
    const int other = firstFrom(y + 0.5f < b.y ? crossing(a, b) : crossing(b, c), size.x);
    if (one != other) visit(TexelRun{y, std::min(one, other), std::max(one, other)});
  }
}

}  // namespace engine
