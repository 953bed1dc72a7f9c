/*
 * Gathers shortcuts to images, cameras and the GM window. The position methods first bring a point
 * to viewport fractions, through a camera or from the pointer, and GetConverPos then turns these
 * into units of a layout 720 wide. The last three methods skip that step and answer straight from
 * a camera.
 */
#include "core/facade/SmallManager.h"

#include "core/assets/ImageSetting.h"
#include "core/config/GameSetting.h"
#include "core/registry/Managers.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "ui/screens/GUIManager.h"

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

void SmallManager::Init() { CreateGameManagers(); }

void SmallManager::ShowGM() {
  if (GameSetting::Ins()->GM) SC::GetC<GUIManager>()->ShowGUIBase("GMGUI");
}

engine::SpritePtr SmallManager::LoadSprite(std::string_view path) {
  auto sprite = ImageSetting::GetImage(path);
  // A missing image is only logged, and the caller gets null.
  if (!sprite) engine::LogDebug("图片错误：{}", path);
  return sprite;
}

// The callback runs before this returns, and not at all when the image is missing.
void SmallManager::LoadSprite(std::string_view pathID,
                              engine::Callback<engine::SpritePtr> callback) {
  if (const auto sprite = LoadSprite(pathID)) callback(sprite);
}

engine::TexturePtr SmallManager::GetTexture(std::string_view path,
                                            engine::Callback<engine::TexturePtr> callback) {
  auto texture = ImageSetting::GetTexture(path);
  // The texture reaches the caller both ways; when it is missing, the callback is not run and null
  // is returned.
  if (texture) callback(texture);
  return texture;
}

Camera* SmallManager::UICamera() {
  // The scene is searched by name on first use, and the camera found is kept for later calls.
  if (!uiCamera) {
    const engine::Node* node = engine::Scene::Current().Find("UICamera");
    engine::Require(node, "the scene has no UICamera");
    uiCamera = node->Get<Camera>();
  }
  return uiCamera;
}

Vec3 SmallManager::GetConverPos(Vec3 p, bool leftDown) {
  constexpr Vec2 kDesignSize{720, 1280};
  const Vec2 screen = engine::ScreenSize();
  // The width always becomes 720 and the height follows the screen's shape. On a screen of 1080 by
  // 1920, the fractions (0.5, 0.5) are pixel (540, 960) and give (360, 640).
  const Vec2 units = Vec2(p) * screen * kDesignSize.x / screen.x;
  // `leftDown` keeps the origin in the lower left corner; otherwise half the design size is taken
  // off, so (360, 640) becomes (0, 0). Depth is dropped.
  return {leftDown ? units : units - kDesignSize / 2.f, 0};
}

Vec3 SmallManager::GetUIViewPos(Vec3 pos, bool leftDown) {
  return GetConverPos(UICamera()->WorldToViewport(pos), leftDown);
}

// For points seen by the main camera; GetUIViewPos does the same for those of the UI camera.
Vec3 SmallManager::GetViewPos(Vec3 pos, bool leftDown) {
  return GetConverPos(Camera::Main()->WorldToViewport(pos), leftDown);
}

Vec3 SmallManager::GetMouseViewPos(bool leftDown) {
  // Dividing by the screen size gives the fractions that GetConverPos expects.
  const Vec2 viewport = engine::Input::Get().PointerPosition() / Vec2(engine::ScreenSize());
  return GetConverPos({viewport, 0}, leftDown);
}

Vec3 SmallManager::UIWorldToScreenPoint(Vec3 pos) { return UICamera()->WorldToScreen(pos); }

// Despite its name, `viewPos` is handed on as a screen point, not as viewport fractions.
Vec3 SmallManager::UIScreenToWorldPoint(Vec3 viewPos) { return UICamera()->ScreenToWorld(viewPos); }

Vec3 SmallManager::ScreenToWorldPoint(Vec3 viewPos) {
  return Camera::Main()->ScreenToWorld(viewPos);
}
