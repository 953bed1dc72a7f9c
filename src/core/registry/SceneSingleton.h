#pragma once

#include "engine/scene/Scene.h"

/// The base of a component of which the scene needs one.
template <class T>
class SceneSingleton : public engine::Component {
 public:
  /// The scene's first active T; when there is none, a new one on a node of its own.
  static T* Instance() {
    static engine::Handle<T> instance;
    if (!instance) instance = engine::Scene::Current().FindComponent<T>();
    if (!instance) instance = engine::Node::Create(engine::TypeName<T>())->template Add<T>();
    return instance;
  }
};
