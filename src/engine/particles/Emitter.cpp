/*
 * Simulates one source's particles in steps: Advance ages and moves the living, drops the expired,
 * then adds those that are due. How many are due is worked out from the total time since Restart,
 * not from the step, so fractions of a particle are not lost between frames. Looks derives size,
 * width and opacity from age and leaves the particles unchanged.
 */
#include "engine/particles/Emitter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr size_t kMostParticles = 1000;

float FactorAt(const std::vector<float>& factors, float share) {
  if (factors.empty()) return 1;
  // Three factors and a share of 0.75 give place 1.5, midway between the second and the third.
  const float place = share * float(factors.size() - 1);
  const size_t before = size_t(place);
  const size_t after = std::min(before + 1, factors.size() - 1);
  return glm::mix(factors[before], factors[after], place - float(before));
}

}  // namespace

void Emitter::Restart(unsigned seed) {
  particles_.clear();
  random_.seed(seed);
  time_ = 0;
  emitted_ = 0;
  emitting_ = true;
}

void Emitter::Advance(const EmitterSettings& settings, float seconds) {
  // Exponential decay makes the drag over two half steps equal to that over one whole step.
  const float kept = std::exp(-settings.Drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity - Vec2(0, settings.Gravity * seconds)) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!emitting_) return;
  time_ += seconds;
  const int64_t due = DueBy(settings, time_);
  for (; emitted_ < due && particles_.size() < kMostParticles; ++emitted_) {
    particles_.push_back(Born(settings));
  }
  // Births refused at the limit are written off; otherwise they would burst out as soon as room
  // came free.
  emitted_ = due;
  emitting_ = settings.Loop || time_ < settings.StartDelay + settings.Duration;
}

std::vector<ParticleLook> Emitter::Looks(const EmitterSettings& settings) const {
  std::vector<ParticleLook> looks;
  looks.reserve(particles_.size());
  for (const Particle& particle : particles_) {
    // Births follow the removal of the expired, so a particle with no lifetime still gets here
    // once, and must not divide by zero.
    const float share = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    const float size = particle.size * FactorAt(settings.SizeOverLife, share);
    // At one turn per second the width shrinks to nothing at 0.25 seconds, edge on, and is full
    // again at 0.5.
    const float facing = std::abs(std::cos(glm::radians(360 * particle.tumble * particle.age)));
    const float alpha = particle.color.a * FactorAt(settings.AlphaOverLife, share);
    looks.push_back({particle.position,
                     {size * facing, size},
                     particle.rotation,
                     particle.color.WithAlpha(alpha)});
  }
  return looks;
}

int64_t Emitter::DueBy(const EmitterSettings& settings, double time) {
  time -= settings.StartDelay;
  if (time < 0) return 0;
  if (!settings.Loop || settings.Duration <= 0) {
    return settings.Burst + int64_t(settings.Rate * std::min<double>(time, settings.Duration));
  }
  // With Rate 10, Burst 5 and Duration 2, two cycles have begun at 3 seconds, so 10 + 30 = 40 are
  // due.
  const int64_t cycles = int64_t(time / settings.Duration) + 1;
  return settings.Burst * cycles + int64_t(settings.Rate * time);
}

Emitter::Particle Emitter::Born(const EmitterSettings& settings) {
  const Vec2 centred{-0.5f, 0.5f};
  const float angle = glm::radians(settings.Direction + settings.Spread * Draw(centred));
  const Vec2 heading{std::cos(angle), std::sin(angle)};
  const Vec2 inArea = settings.Area * Vec2{Draw(centred), Draw(centred)};
  return {
      .position = inArea + heading * Draw(settings.Radius),
      .velocity = heading * Draw(settings.Speed),
      .age = 0,
      .lifetime = Draw(settings.Lifetime),
      .size = Draw(settings.Size),
      .rotation = Draw(settings.Rotation),
      .spin = Draw(settings.Spin),
      .tumble = Draw(settings.Tumble),
      .color = settings.Colors.empty() ? Color::White()
                                       : settings.Colors[random_() % settings.Colors.size()],
  };
}

float Emitter::Draw(Vec2 range) {
  return glm::mix(range.x, range.y, std::uniform_real_distribution<float>()(random_));
}

}  // namespace engine
