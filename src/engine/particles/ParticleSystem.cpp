/*
 * Ties an emitter to a node: Play restarts it with a random seed, LateUpdate advances it by the
 * frame's time and Draw turns its looks into one batch of quads. Positions stay in the node's own
 * plane until its world matrix is handed over with the quads, so moving the node also moves
 * particles already born.
 */
#include "engine/particles/ParticleSystem.h"

#include <limits>

#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

void ParticleSystem::Play() {
  if (!Emission || emitter_.IsEmitting()) return;
  // Restart also removes particles left from an emission that has ended.
  emitter_.Restart(Random::Int(1, std::numeric_limits<int>::max()));
}

void ParticleSystem::Describe(Fields& fields) {
  EmitterSettings& s = Settings;
  fields.Add("Emission", Emission).Add("PlayOnEnable", PlayOnEnable);
  fields.Add("Sprite", Sprite).Add("Additive", Additive).Add("SortingOrder", sortingOrder);
  fields.Add("StartDelay", s.StartDelay).Add("Duration", s.Duration).Add("Loop", s.Loop);
  fields.Add("Rate", s.Rate).Add("Burst", s.Burst).Add("Lifetime", s.Lifetime);
  fields.Add("Area", s.Area).Add("Radius", s.Radius).Add("Direction", s.Direction);
  fields.Add("Spread", s.Spread).Add("Speed", s.Speed).Add("Gravity", s.Gravity);
  fields.Add("Drag", s.Drag).Add("Size", s.Size).Add("Rotation", s.Rotation);
  fields.Add("Spin", s.Spin).Add("Tumble", s.Tumble).Add("Colors", s.Colors);
  fields.Add("SizeOverLife", s.SizeOverLife).Add("AlphaOverLife", s.AlphaOverLife);
  fields.Method("Play", this, &ParticleSystem::Play).Method("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::Draw(DrawList& list) {
  if (emitter_.Count() == 0) return;
  const Rect uv = Sprite ? Sprite->Uv() : Rect{};
  // A particle's size sets the sprite's height: a sprite of 200 by 100 gives (2, 1), twice as wide
  // as high.
  const Vec2 shape = Sprite ? Sprite->Size() / Sprite->Size().y : Vec2(1);
  std::vector<Vertex> vertices;
  vertices.reserve(emitter_.Count() * 4);
  for (const ParticleLook& look : emitter_.Looks(Settings)) {
    const float angle = glm::radians(look.rotation);
    const Vec2 right{std::cos(angle), std::sin(angle)};
    const Vec2 up{-right.y, right.x};
    // The corners run round the edge, and serve both as offsets from the centre and as shares of
    // the sprite's area in the texture.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      const Vec2 offset = (corner - 0.5f) * look.size * shape;
      vertices.push_back({Vec3(look.centre + right * offset.x + up * offset.y, 0),
                          uv.min + uv.size * corner, look.color.To32()});
    }
  }
  list.AddQuads(vertices,
                {Sprite ? Sprite->texture : nullptr, Additive ? Blend::Additive : Blend::Alpha},
                GetNode()->WorldMatrix());
}

void ParticleSystem::OnEnable() {
  if (PlayOnEnable) Play();
}

void ParticleSystem::LateUpdate() { emitter_.Advance(Settings, Scene::Current().DeltaTime()); }

void ParticleSystem::OnDisable() {
  // Were it still emitting, Play would do nothing on the next enable.
  emitter_.StopEmitting();
  emitter_.Clear();
}

}  // namespace engine
