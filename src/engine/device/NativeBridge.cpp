/*
 * Goes through all components of the node that is found, asking each through Fields whether it has
 * the method, so one message can reach several of them.
 */
#include "engine/device/NativeBridge.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

bool DeliverNativeMessage(std::string_view nodeName, std::string_view method,
                          const std::string& text) {
  const Node* node = Scene::Current().Find(nodeName);
  if (!node) return false;
  bool delivered = false;
  for (Component* component : node->GetAll<Component>()) {
    const Fields fields(*component);
    if (!fields.HasMethod(method)) continue;
    fields.Call(method, text);
    delivered = true;
  }
  return delivered;
}

}  // namespace engine
