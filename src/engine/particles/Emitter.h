#pragma once

#include <random>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// How particles are born, move and look. They live in a plane; lengths are in the units of the
/// emitting node, times in seconds and angles in degrees, anticlockwise from +x. A pair is a range
/// from which each particle draws its own value.
struct EmitterSettings {
  float StartDelay = 0;
  /// How long `Rate` goes on; with `Loop`, the time from one burst to the next.
  float Duration = 1;
  bool Loop = false;
  /// Particles per second.
  float Rate = 0;
  /// Particles at the start of each cycle.
  int Burst = 0;
  Vec2 Lifetime{1};

  /// Births are spread over a box of this size, and then set `Radius` along their direction.
  Vec2 Area{0};
  Vec2 Radius{0};
  float Direction = 90;
  /// The full width of the fan around `Direction`.
  float Spread = 360;
  Vec2 Speed{0};
  /// Downward acceleration.
  float Gravity = 0;
  /// The rate, per second, at which speed decays.
  float Drag = 0;

  Vec2 Size{1};
  Vec2 Rotation{0};
  /// Degrees per second.
  Vec2 Spin{0};
  /// Turns per second about the particle's own upright axis, like a falling scrap of paper.
  Vec2 Tumble{0};
  /// Each particle takes one; white when there are none.
  std::vector<Color> Colors;
  /// Factors at even intervals from birth to death; 1 throughout when there are none.
  std::vector<float> SizeOverLife;
  std::vector<float> AlphaOverLife;
};

/// One particle as it is to be drawn.
struct ParticleLook {
  Vec2 centre;
  Vec2 size;
  float rotation;
  Color color;
};

/// Runs the particles of one source.
class Emitter {
 public:
  /// Removes every particle and begins to emit afresh.
  void Restart(unsigned seed);
  /// Living particles play on.
  void StopEmitting() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  void Advance(const EmitterSettings& settings, float seconds);

  bool IsEmitting() const { return emitting_; }
  size_t Count() const { return particles_.size(); }
  /// Oldest first.
  std::vector<ParticleLook> Looks(const EmitterSettings& settings) const;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, rotation, spin, tumble;
    Color color;
  };

  /// How many particles have been due by `time` after the start.
  static int64_t DueBy(const EmitterSettings& settings, double time);
  Particle Born(const EmitterSettings& settings);
  float Draw(Vec2 range);

  std::vector<Particle> particles_;
  std::minstd_rand random_;
  double time_ = 0;
  int64_t emitted_ = 0;
  bool emitting_ = false;
};

}  // namespace engine
