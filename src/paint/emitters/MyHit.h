/*
 * Declares a common interface over two kinds of emitter, one for strokes and one for stamps, so
 * that MyHitManager can drive either without knowing which it holds. Both inherit an engine
 * emitter for the painting itself and own a cache of the painters below their node. That cache
 * must be filled through InitPaintTexture before brush changes have any effect.
 */
#pragma once

#include <span>
#include <vector>

#include "core/types/StepSubType.h"
#include "engine/painting/HitReceiver.h"
#include "engine/painting/NearbyEmitter.h"
#include "engine/painting/ScreenEmitter.h"

/// The painters below one emitter, found once.
class MyHitCache {
 public:
  // Replaces the earlier list. Painters added below `obj` afterwards are missed until this is
  // called again.
  void InitPaintTexture(engine::Node* obj);
  void ChangerPaintTexture(engine::Color color, float radius,
                           std::span<const engine::TexturePtr> param) const;
  // Leaves colour and textures alone, which suits resizing a stamp.
  void ChangerPaintRadius(float radius) const;

 private:
  // The raw pointers are for immediate use; don't keep them, as a painter may be destroyed later.
  std::vector<engine::IHitTexture*> Painters() const;

  std::vector<engine::Handle<engine::Component>> hitTextures;
};

/// The emitter of one paint sub-step. It paints while its object is active.
class MyHit {
 public:
  virtual engine::Node* Obj() const = 0;
  virtual bool StoreStates() const = 0;
  virtual void SetStoreStates(bool store) = 0;
  // The leading colons are needed because this method's name hides the type's inside the class.
  virtual ::MyHitCache& MyHitCache() = 0;
  virtual void ManuallyHitNow() = 0;
  /// `param` holds the brush's picture and then its outline.
  virtual void ChangeBrush_UV(engine::Color color, float radius, float spacing,
                              std::span<const engine::TexturePtr> param) = 0;

 protected:
  // Protected, so an emitter can't be deleted through a MyHit pointer, which would be undefined
  // with a non-virtual destructor.
  ~MyHit() = default;
};

/// Paints strokes.
class MyHitScreen : public engine::ScreenEmitter, public MyHit {
 public:
  engine::Node* Obj() const override { return GetNode(); }
  bool StoreStates() const override { return storeStates; }
  void SetStoreStates(bool store) override { storeStates = store; }
  ::MyHitCache& MyHitCache() override { return myHitCache; }
  // Strokes are left to ScreenEmitter, so a request to hit now has no effect here.
  void ManuallyHitNow() override {}
  void ChangeBrush_UV(engine::Color color, float radius, float spacing,
                      std::span<const engine::TexturePtr> param) override;

  void Describe(engine::Fields& fields) override;

  // Hit::OnCreate looks the camera up by this tag, so a change after that has no effect on its
  // own.
  std::string CameraTag = "UICamera";
  ::StepSubType StepSubType = ::StepSubType::None;

 private:
  ::MyHitCache myHitCache;
};

/// Previews a stamp where it stands, and paints it when told.
class MyHitNearby : public engine::NearbyEmitter, public MyHit {
 public:
  engine::Node* Obj() const override { return GetNode(); }
  bool StoreStates() const override { return storeStates; }
  void SetStoreStates(bool store) override { storeStates = store; }
  ::MyHitCache& MyHitCache() override { return myHitCache; }
  void ManuallyHitNow() override;
  void ChangeBrush_UV(engine::Color color, float radius, float spacing,
                      std::span<const engine::TexturePtr> param) override;

  void Describe(engine::Fields& fields) override;

  ::StepSubType StepSubType = ::StepSubType::None;

 private:
  ::MyHitCache myHitCache;
};
