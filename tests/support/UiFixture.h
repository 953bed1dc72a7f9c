#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

/// An empty scene with a canvas, and fingers to touch it with. Points are screen pixels.
class UiFixture : public testing::Test {
 protected:
  explicit UiFixture(engine::IVec2 screen = {720, 1280});
  ~UiFixture() override;

  /// A centred rectangle, `at` from the middle of its parent.
  static engine::Node* Box(engine::Node* parent, engine::Vec2 size, engine::Vec2 at = {},
                           std::string name = "Box");
  /// One that a finger can hit, with a T.
  template <class T>
  static T* Touchable(engine::Node* parent, engine::Vec2 size, engine::Vec2 at = {},
                      std::string name = "Box") {
    return MakeTouchable(Box(parent, size, at, std::move(name)))->template Add<T>();
  }
  /// The pixel of the node's middle.
  static engine::Vec2 On(const engine::Node* node);

  void Step(int frames = 1);
  void Tap(engine::Vec2 point);
  /// The finger rests before it lifts, unless it is a flick.
  void Drag(engine::Vec2 from, engine::Vec2 by, bool flick = false);

  engine::Scene scene;
  engine::Node* canvas;

 private:
  static engine::Node* MakeTouchable(engine::Node* node);
};
