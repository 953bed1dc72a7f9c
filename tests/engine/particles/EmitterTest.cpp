/*
 * Steps an emitter by hand from a fixed seed and compares counts and looks with worked values.
 * Restart comes before the first Advance, and the settings go into Advance and Looks.
 */
#include "engine/particles/Emitter.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EmitterTest, CountsDoNotDependOnTheFrameRate) {
  EmitterSettings settings{.StartDelay = 0.5f, .Duration = 2, .Rate = 10, .Burst = 5};
  settings.Lifetime = Vec2(100);
  for (const bool loop : {false, true}) {
    for (const int frames : {1, 8, 256}) {
      settings.Loop = loop;
      Emitter emitter;
      emitter.Restart(1);
      emitter.Advance(settings, 0.25f);
      EXPECT_EQ(emitter.Count(), 0u);
      // The whole run is 5.5 seconds, 5 of them after the delay. Without looping that makes 5 + 2
      // * 10 = 25 particles; with looping, bursts at 0, 2 and 4 seconds plus 5 * 10 make 65.
      for (int i = 0; i < frames; ++i) emitter.Advance(settings, 5.25f / frames);
      EXPECT_EQ(emitter.Count(), loop ? 65u : 25u) << frames;
      EXPECT_EQ(emitter.IsEmitting(), loop);
    }
  }
}

TEST(EmitterTest, AParticleFliesFadesAndDies) {
  const EmitterSettings settings{.Burst = 1,
                                 .Lifetime = Vec2(2),
                                 .Direction = 0,
                                 .Spread = 0,
                                 .Speed = Vec2(30),
                                 .Gravity = 10,
                                 .Size = Vec2(8),
                                 .SizeOverLife = {0, 2, 0},
                                 .AlphaOverLife = {1, 0}};
  Emitter emitter;
  emitter.Restart(1);
  for (int i = 0; i <= 100; ++i) emitter.Advance(settings, 0.01f);
  // About one second in, at half the lifetime: x = 30 * 1, y = -10 / 2, size = 8 * 2.
  const ParticleLook look = emitter.Looks(settings).at(0);
  EXPECT_NEAR(look.centre.x, 30, 0.1);
  EXPECT_NEAR(look.centre.y, -5, 0.1);
  EXPECT_NEAR(look.size.y, 16, 0.1);
  EXPECT_NEAR(look.color.a, 0.5, 0.01);
  emitter.Advance(settings, 1.1f);
  EXPECT_EQ(emitter.Count(), 0u);
}

}  // namespace
}  // namespace engine
