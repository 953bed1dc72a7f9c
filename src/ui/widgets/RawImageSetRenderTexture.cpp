/*
 * Connects a raw image to a camera's render target once, at creation, so a target that is assigned
 * to the camera later is not picked up.
 */
#include "ui/widgets/RawImageSetRenderTexture.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/RawImage.h"

void RawImageSetRenderTexture::Describe(engine::Fields& fields) { fields.Add("type", type); }

void RawImageSetRenderTexture::OnCreate() {
  auto* image = GetNode()->Get<engine::RawImage>();
  if (!image) return;
  if (type != RenderTexType::Player && type != RenderTexType::Pack) {
    image->texture = nullptr;
    return;
  }
  // The type Player leads to the node "RenderCamera/Player". If that node or its camera is absent,
  // the image keeps its texture.
  const engine::Node* node =
      engine::Scene::Current().Find("RenderCamera/" + engine::EnumName(type));
  if (const auto* camera = node ? node->Get<engine::Camera>() : nullptr) {
    image->texture = camera->target;
  }
}
