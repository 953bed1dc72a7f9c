/*
 * Rasterises each triangle's texture coordinates into runs of texels, then widens the islands into
 * the empty texels around them. A map of owners, needed only during construction, says which
 * triangle a texel belongs to.
 */
#include "engine/painting/Chart.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMarginTexels = 3;
constexpr int kNoTriangle = -1;

}  // namespace

Chart::Chart(const Mesh& mesh, IVec2 size) : runs_(mesh.indices.size() / 3) {
  std::vector<int> owners(size_t(size.x) * size.y, kNoTriangle);
  const auto owner = [&](IVec2 texel) -> int& { return owners[texel.y * size.x + texel.x]; };

  std::vector<IVec2> front;
  for (size_t triangle = 0; triangle < runs_.size(); ++triangle) {
    const auto corner = [&](int i) {
      return mesh.vertices[mesh.indices[3 * triangle + i]].uv * Vec2(size);
    };
    ScanTriangle(corner(0), corner(1), corner(2), size, [&](TexelRun run) {
      runs_[triangle].push_back(run);
      for (int x = run.begin; x < run.end; ++x) {
        // Tested before the margins grow, so these don't count as sharing. The later triangle
        // becomes the owner, but both keep their runs.
        sharesTexels_ |= owner({x, run.y}) != kNoTriangle;
        owner({x, run.y}) = triangle;
        front.emplace_back(x, run.y);
      }
    });
  }

  for (int step = 0; step < kMarginTexels; ++step) {
    for (IVec2 texel : std::exchange(front, {})) {
      for (IVec2 side : {IVec2(1, 0), IVec2(-1, 0), IVec2(0, 1), IVec2(0, -1)}) {
        // At the texture's border this yields the texel itself, which is owned and so skipped.
        const IVec2 next = glm::clamp(texel + side, IVec2(0), size - 1);
        if (owner(next) != kNoTriangle) continue;
        owner(next) = owner(texel);
        runs_[owner(next)].push_back({next.y, next.x, next.x + 1});
        front.push_back(next);
      }
    }
  }
  // The margin's runs were appended out of order, while RunsOf promises ascending rows.
  for (auto& runs : runs_) std::ranges::stable_sort(runs, {}, &TexelRun::y);
  reaches_.reserve(runs_.size());
  for (const auto& runs : runs_) {
    auto& [first, last] = reaches_.emplace_back(size, IVec2(-1));
    for (const TexelRun& run : runs) {
      first = glm::min(first, IVec2(run.begin, run.y));
      last = glm::max(last, IVec2(run.end - 1, run.y));
    }
  }
}

}  // namespace engine
