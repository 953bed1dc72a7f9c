/*
 * Passes a brush's radius, pictures and colour on to the fields that the engine's decal painter
 * works with. The painters share the radius rule and differ in their use of the pictures: one
 * paints them, one tiles them over its own moving node, and one puts the first into the blend as
 * well.
 */
#include "paint/emitters/Painters.h"

#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

using engine::TexturePtr;

namespace {

constexpr float kFallbackRadius = 0.3f;

}  // namespace

void MyPaintDecal::ChangerPaintTexture(float brushRadius) {
  // A RadiusMul of 2 and a brush radius of 0.2 give 0.4; a product of zero or less gives
  // kFallbackRadius, so the radius stays above zero.
  radius = RadiusMul * brushRadius > 0 ? RadiusMul * brushRadius : kFallbackRadius;
}

void MyPaintDecal::ChangerPaintTexture(std::span<const TexturePtr> param) {
  if (param.size() > 0) texture = param[0];
  if (param.size() > 1) shape = param[1];
}

void MyPaintDecal::ChangerPaintTexture(engine::Color brushColor) {
  if (group == 0) color = brushColor;
}

void MyPaintDecal::Describe(engine::Fields& fields) {
  DecalPainter::Describe(fields);
  fields.Add("RadiusMul", RadiusMul);
}

void MyPaintParticle::ChangerPaintTexture(std::span<const TexturePtr> param) {
  if (param.size() > 0) tileTexture = param[0];
  if (param.size() > 1) shape = param[1];
  tileTransform = GetNode();
}

void MyPaintParticle::Describe(engine::Fields& fields) {
  MyPaintDecal::Describe(fields);
  fields.Add("RandomRangePos", RandomRangePos).Add("RandomRangeRot", RandomRangeRot);
  fields.Add("PosRefreshInterval", PosRefreshInterval);
}

void MyPaintParticle::Update() {
  using engine::Random::Float;
  startTime += engine::Scene::Current().DeltaTime();
  if (startTime < PosRefreshInterval) return;
  // The overshoot is dropped: with an interval of 1 and frames of 0.4 seconds the node jumps every
  // 1.2 seconds.
  startTime = 0;
  engine::Node* node = GetNode();
  // Positions run from 0 up to the range, not to both sides.
  node->SetPosition({Float(0, RandomRangePos.x), Float(0, RandomRangePos.y), node->Position().z});
  node->SetEuler({0, 0, Float(-RandomRangeRot.z, RandomRangeRot.z)});
}

void MyPaintReplaceImage::ChangerPaintTexture(std::span<const TexturePtr> param) {
  if (param.empty()) return;
  MyPaintDecal::ChangerPaintTexture(param);
  blend.mode = engine::PaintBlend::Mode::ReplaceCustom;
  blend.texture = param[0];
}

void MyPaintReplaceImage::ChangerPaintTexture(engine::Color brushColor) {
  if (group != 0) return;
  color = blend.color = brushColor;
  blend.mode = engine::PaintBlend::Mode::ReplaceCustom;
}
