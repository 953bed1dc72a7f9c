#pragma once

#include <map>

#include "core/registry/Singleton.h"
#include "core/types/StepSubType.h"
#include "engine/base/Color.h"
#include "engine/render/Resources.h"
#include "engine/scene/Component.h"

class MyHit;

/// The emitter of each paint sub-step, kept apart for each value of GameSetting::PaintOnModel.
/// An operation on a sub-step without an emitter does nothing.
class MyHitManager : public Singleton<MyHitManager> {
 public:
  /// Null when there is none.
  MyHit* GetMyHit(StepSubType stepSubType);
  MyHit* MyHitImage() { return GetMyHit(StepSubType::Image); }
  /// Replaces an earlier one. `myHit` is a component.
  void AddMyHit(StepSubType stepSubType, MyHit* myHit);

  /// Switches the emitter on or off.
  void Hit(StepSubType stepSubType, bool hit);
  void AllHit(bool hit);
  void ChangeBrush_UV(StepSubType type, engine::Color color, float radius, float spacing,
                      engine::TexturePtr albedoTex, engine::TexturePtr shapeTex);
  /// Hands GameSetting::StorePaint to the emitters of both set-ups.
  void ChangeStorePaint();

  // The stamp, in world space; its z is always 0.
  void SetImageNodePos(engine::Vec3 pos);
  void SetImageNodeRot(engine::Vec3 euler);
  void SetImageNodeSize(float radius);
  void ImageHitNow();

 private:
  using Emitters = std::map<StepSubType, engine::Handle<engine::Component>>;

  Emitters& GetDic();

  std::map<bool, Emitters> HitDic;
};
