#pragma once

#include "core/pools/NodeCallback.h"
#include "core/registry/Singleton.h"
#include "engine/base/Math.h"

class AnimationManager : public Singleton<AnimationManager> {
 public:
  /// An object of the element pool at `pos` below "GameParent"; `time` is as in CreateObj.
  void Create3DEff(const std::string& templateName, engine::Vec3 pos, float time,
                   NodeCallback callback = {});

  /// Turns `item` evenly about its own axes by `axis` degrees every `speedTime` seconds; a zero
  /// axis is one turn about the upright. It ends with the turn in which `time` runs out, or, when
  /// that is 0 or less, never.
  void Rotate(engine::Node* item, engine::Vec3 axis, float speedTime, float time);
};
