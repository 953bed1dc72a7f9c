/*
 * Finds the current scene's instance and forwards named commands, with their text parameters, to
 * the bridge if one is set.
 */
#include "services/sdk/tarn/CNSDKClass.h"

#include "engine/scene/Scene.h"

CNSDKClass& CNSDKClass::Instance() { return engine::Scene::Current().Service<CNSDKClass>(); }

void CNSDKClass::CallNativeSystem(std::string_view methodName,
                                  const std::vector<std::string>& params) {
  if (mAndroidBridge) mAndroidBridge->Call(methodName, params);
}
