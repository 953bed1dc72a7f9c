#include "core/pools/AnimationManager.h"

#include "core/pools/GameElementManager.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

using engine::Node;
using engine::Vec3;

void AnimationManager::Create3DEff(const std::string& templateName, Vec3 pos, float time,
                                   NodeCallback callback) {
  const engine::Handle<Node> parent = engine::Scene::Current().Find("GameParent");
  SC::GetC<GameElementManager>()->CreateObj(templateName, time, [=](Node* effect) {
    effect->SetParent(parent);
    effect->SetLocalPosition(pos);
    effect->SetName(templateName);
    callback(effect);
  });
}

void AnimationManager::Rotate(Node* item, Vec3 axis, float speedTime, float time) {
  if (speedTime <= 0) return engine::LogError("a turn cannot take {} seconds", speedTime);
  const int loops = time > 0 ? static_cast<int>(std::ceil(time / speedTime)) : engine::kEndless;
  engine::TweenTurn(item, axis == Vec3(0) ? Vec3(0, 360, 0) : axis, speedTime)
      .SetEase(engine::Ease::Linear)
      .SetLoops(loops);
}
