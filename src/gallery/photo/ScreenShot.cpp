/*
 * Turns the layers chosen by two masks into textures by way of the capture camera. Enabling the
 * component runs Prepare, which reserves and rehearses a capture so that the first photo has less
 * to do. StartScreenShot then runs a routine that captures at the end of a frame and hands over
 * the result, even if it is null. Both paths take their measures from Frame, so the rehearsal
 * matches the photo as long as the layout stays the same.
 */
#include "gallery/photo/ScreenShot.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

using engine::Camera;
using engine::IVec2;
using engine::Vec2;

void ScreenShot::Describe(engine::Fields& fields) {
  fields.Add("LayerMask", LayerMask).Add("LayerMask2", LayerMask2).Add("ScreenScale", ScreenScale);
}

void ScreenShot::OnEnable() { StartRoutine(Prepare()); }

engine::Routine ScreenShot::Prepare() {
  // The screen builds itself in its first frame; the shutter opens a few frames later.
  co_await engine::Wait::NextFrame();
  co_await engine::Wait::EndOfFrame();
  if (const auto framing = Frame()) framing->camera->ReserveCapture(framing->part);
  co_await engine::Wait::EndOfFrame();
  // Asked anew after the wait, since the camera or the layout may have changed in between.
  if (const auto framing = Frame()) {
    framing->camera->cullingMask = LayerMask;
    framing->camera->RehearseCapture(framing->size, framing->corner, framing->part);
    framing->camera->cullingMask = {0};
  }
}

void ScreenShot::StartScreenShot(Delivery callback, bool second) {
  StartRoutine(DoScreenShot(std::move(callback), second));
}

engine::Routine ScreenShot::DoScreenShot(Delivery callback, bool second) {
  co_await engine::Wait::EndOfFrame();
  const engine::TexturePtr photo = Capture(LayerMask, true);
  engine::TexturePtr scenePicture;
  if (photo && second) {
    // Two smoothed pictures are too much work for one frame.
    co_await engine::Wait::EndOfFrame();
    scenePicture = Capture(LayerMask2, false);
  }
  callback(photo, scenePicture);
}

engine::TexturePtr ScreenShot::Capture(engine::LayerMask layers, bool opaque) const {
  const auto framing = Frame();
  if (!framing) {
    engine::LogError("No photo was taken: the main camera has no CaptureCamera");
    return nullptr;
  }
  Camera* camera = framing->camera;
  camera->cullingMask = layers;
  // Without a clear colour the second picture keeps a transparent ground, while the photo takes
  // the main camera's.
  camera->clearColor = opaque ? Camera::Main()->clearColor : std::nullopt;
  engine::Bitmap photo = camera->Capture(framing->size, framing->corner, framing->part);
  // An empty mask leaves the camera no layers to draw until the next capture sets its own.
  camera->cullingMask = {0};
  return engine::Texture::Create(std::move(photo));
}

std::optional<ScreenShot::Framing> ScreenShot::Frame() const {
  const Camera* main = Camera::Main();
  Camera* camera = main ? main->GetNode()->Find<Camera>("CaptureCamera") : nullptr;
  if (!camera) return std::nullopt;
  const engine::Node* crop = GetNode()->At("Image");
  const Vec2 frame = GetNode()->GetRect()->Size() * ScreenScale;
  const Vec2 size = crop->GetRect()->Size() * ScreenScale;
  // The child's y is measured from the middle, the corner from the bottom left. With a scale of
  // 0.5, a frame of 1080 x 1920 becomes 540 x 960 and an image of 800 x 1000 becomes 400 x 500. At
  // a local y of 600 the top is 300 + 480 = 780, and the corner is (70, 280).
  const float top = crop->LocalPosition().y * ScreenScale + frame.y / 2;
  return Framing{camera, IVec2(frame), IVec2((frame.x - size.x) / 2, top - size.y), IVec2(size)};
}
