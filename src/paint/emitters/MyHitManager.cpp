/*
 * Finds the emitter for a sub-step and passes commands on to it. Emitters are kept in separate
 * maps for painting on the model and on flat surfaces, and lookups use the map of the current
 * setting. Commands for a sub-step without a live emitter do nothing.
 */
#include "paint/emitters/MyHitManager.h"

#include "core/config/GameSetting.h"
#include "engine/scene/Node.h"
#include "paint/emitters/MyHit.h"

MyHit* MyHitManager::GetMyHit(StepSubType stepSubType) {
  return dynamic_cast<MyHit*>(GetDic()[stepSubType].Get());
}

void MyHitManager::AddMyHit(StepSubType stepSubType, MyHit* myHit) {
  // Kept as a component handle, so GetMyHit can cast back and get null once it is gone. A second
  // emitter for the same sub-step replaces the first.
  GetDic()[stepSubType] = dynamic_cast<engine::Component*>(myHit);
}

void MyHitManager::Hit(StepSubType stepSubType, bool hit) {
  if (const MyHit* emitter = GetMyHit(stepSubType)) emitter->Obj()->SetActive(hit);
}

void MyHitManager::AllHit(bool hit) {
  using enum StepSubType;
  for (StepSubType type : {Color, Image, ReplaceImage, Particle}) Hit(type, hit);
}

void MyHitManager::ChangeBrush_UV(StepSubType type, engine::Color color, float radius,
                                  float spacing, engine::TexturePtr albedoTex,
                                  engine::TexturePtr shapeTex) {
  // The order, picture then outline, is what ChangeBrush_UV expects.
  const engine::TexturePtr textures[] = {std::move(albedoTex), std::move(shapeTex)};
  if (MyHit* emitter = GetMyHit(type)) emitter->ChangeBrush_UV(color, radius, spacing, textures);
}

void MyHitManager::ChangeStorePaint() {
  for (const auto& [onModel, emitters] : HitDic) {
    for (const auto& [type, component] : emitters) {
      // Lookups can leave empty entries behind, hence the null test.
      auto* emitter = dynamic_cast<MyHit*>(component.Get());
      if (emitter) emitter->SetStoreStates(GameSetting::Ins()->StorePaint);
    }
  }
}

void MyHitManager::SetImageNodePos(engine::Vec3 pos) {
  // The depth of `pos` is dropped, which keeps the stamp at z 0.
  if (const MyHit* stamp = MyHitImage()) stamp->Obj()->SetPosition({pos.x, pos.y, 0});
}

void MyHitManager::SetImageNodeRot(engine::Vec3 euler) {
  if (const MyHit* stamp = MyHitImage()) stamp->Obj()->SetEuler(euler);
}

void MyHitManager::SetImageNodeSize(float radius) {
  if (MyHit* stamp = MyHitImage()) stamp->MyHitCache().ChangerPaintRadius(radius);
}

void MyHitManager::ImageHitNow() {
  if (MyHit* stamp = MyHitImage()) stamp->ManuallyHitNow();
}

MyHitManager::Emitters& MyHitManager::GetDic() { return HitDic[GameSetting::Ins()->PaintOnModel]; }
