#pragma once

#include <vector>
#include "baker/models/geometry/Math.h"

namespace baker::garments {

/// Up to three measurements that vary smoothly along one coordinate, such as height.
class Profile {
 public:
  struct Key {
    float at = 0;
    vec3 values{0};
  };

  Profile() = default;
  /// The keys may come in any order, but no two at the same coordinate.
  explicit Profile(std::vector<Key> keys);

  bool Empty() const { return keys_.empty(); }
  /// The lowest and highest key coordinates of a profile that is not empty.
  float Start() const { return keys_.front().at; }
  float End() const { return keys_.back().at; }

  /// Never overshoots the keys, and holds the end values beyond them. Zero when empty.
  vec3 At(float coordinate) const;

 private:
  std::vector<Key> keys_;
  std::vector<vec3> slopes_;
};

}  // namespace baker::garments
