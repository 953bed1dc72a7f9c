#pragma once

#include <limits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Resources.h"
#include "engine/scene/Layers.h"

namespace engine {

class Node;
class PaintableTexture;

/// The scene's paintables as they are posed now, seen along one direction with parallel rays. Dabs
/// are placed in its plane, in world units. It must not be kept beyond the frame.
class PaintView {
 public:
  struct Point {
    Vec2 place;
    float depth;
    /// How much paint arrives: 1 in plain sight, 0 on the far side or behind other cloth.
    float exposure;
  };

  /// One that takes some paint.
  struct Triangle {
    uint32_t index;
    Vec2 min;
    Vec2 max;
  };

  struct Surface {
    MeshPtr mesh;
    std::vector<PaintableTexture*> textures;
    /// One for each vertex.
    std::vector<Point> points;
    std::vector<Triangle> triangles;
  };

  /// A box in the view's plane, edges included.
  struct Area {
    Vec2 min{-std::numeric_limits<float>::infinity()};
    Vec2 max{std::numeric_limits<float>::infinity()};

    bool Overlaps(Vec2 low, Vec2 high) const {
      return !(high.x < min.x || low.x > max.x || high.y < min.y || low.y > max.y);
    }
  };

  /// Looks along +z turned by `facing`, at the running, activated paintables on `layers` that no
  /// UI mask hides completely. Only the triangles that reach into `reach` are listed, and only
  /// their corners lose exposure behind other cloth: paint must land nowhere else.
  PaintView(Quat facing, LayerMask layers, const Area& reach);
  /// Everywhere.
  PaintView(Quat facing, LayerMask layers);

  Vec2 Project(Vec3 worldPoint) const { return glm::conjugate(facing_) * worldPoint; }
  Vec3 ToWorld(Vec2 place) const { return facing_ * Vec3(place, 0); }
  const std::vector<Surface>& Surfaces() const { return surfaces_; }

 private:
  /// Adds the node's surface, unposed, and gives its joints as this view sees them; none when it
  /// adds nothing.
  std::vector<Mat4> AddSurface(const Node& node);
  /// Poses every surface's points, with each surface's joints.
  void Pose(const std::vector<std::vector<Mat4>>& joints);

  Quat facing_;
  std::vector<Surface> surfaces_;
};

}  // namespace engine
