/*
 * Converts between world, viewport and pixel coordinates and renders what a camera sees into
 * bitmaps. HalfExtent gives the visible width and height at a distance; the projection in ViewOf
 * and the point conversions both rest on it and so agree. Captures narrow that view with PartOf,
 * which lets a large picture be drawn in pieces.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/device/Device.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

Camera* Camera::Main() {
  const Node* node = Scene::Current().FindWithTag("MainCamera");
  return node ? node->Get<Camera>() : nullptr;
}

IVec2 Camera::PixelSize() const { return target ? target->Size() : ScreenSize(); }

View Camera::ViewOf(IVec2 size) const {
  const Vec2 half = HalfExtent(size, nearPlane);
  const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
  // The conjugate of a unit quaternion is its inverse, so this undoes the node's rotation; the
  // node's scale plays no part.
  const Quat back = glm::conjugate(GetNode()->Rotation());
  return {.worldToCamera = Compose(back * -GetNode()->Position(), back, Vec3(1)),
          .projection = project(-half.x, half.x, -half.y, half.y, nearPlane, farPlane),
          .size = size,
          .layers = cullingMask.bits};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = glm::conjugate(GetNode()->Rotation()) * (point - GetNode()->Position());
  const Vec2 half = HalfExtent(PixelSize(), local.z);
  // In perspective the extent is zero at distance 0, where the centre is returned instead of
  // dividing by it. Behind the camera it is negative, which mirrors x and y, so callers need to
  // look at z first.
  return {half.y == 0 ? Vec2(0.5f) : Vec2(local) / half / 2.f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 local((Vec2(point) * 2.f - 1.f) * HalfExtent(PixelSize(), point.z), point.z);
  return GetNode()->Position() + GetNode()->Rotation() * local;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  return ViewportToWorld(point / Vec3(PixelSize(), 1));
}

Ray Camera::ScreenRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorld({point, nearPlane});
  return {origin, glm::normalize(ScreenToWorld({point, farPlane}) - origin)};
}

Bitmap Camera::Capture(IVec2 size) const { return Capture(size, IVec2(0), size); }

Bitmap Camera::Capture(IVec2 size, IVec2 corner, IVec2 part) const {
  if (std::min({size.x, size.y, part.x, part.y}) <= 0) return {};
  return DrawThrough(PartOf(size, corner, part), clearColor);
}

void Camera::ReserveCapture(IVec2 part) const {
  if (part.x > 0 && part.y > 0) Graphics::Get().ReservePicture(part);
}

void Camera::RehearseCapture(IVec2 size, IVec2 corner, IVec2 part) const {
  if (std::min({size.x, size.y, part.x, part.y}) <= 0) return;
  RehearseThrough(PartOf(size, corner, part), clearColor);
}

View Camera::PartOf(IVec2 size, IVec2 corner, IVec2 part) const {
  View view = ViewOf(size);
  // Together with the scale below, this makes the part fill clip space. For 50 of 100 pixels from
  // corner 0 the scale is 2 and the shift 1: the left edge stays at -1 and the middle moves from 0
  // to 1.
  const Vec2 shift = Vec2(size - part - 2 * corner) / Vec2(part);
  view.projection =
      Compose({shift, 0}, kNoRotation, {Vec2(size) / Vec2(part), 1}) * view.projection;
  view.size = part;
  return view;
}

void Camera::Describe(Fields& fields) {
  fields.Add("Orthographic", orthographic)
      .Add("Size", orthographicSize)
      .Add("MinHalfWidth", minHalfWidth);
  fields.Add("FieldOfView", fieldOfView).Add("Near", nearPlane).Add("Far", farPlane);
  fields.Add("CullingMask", cullingMask).Add("Depth", depth).Add("ClearColor", clearColor);
  fields.Add("TargetSize", targetSize_);
}

void Camera::OnCreate() {
  // A target that is already set wins over the template's size.
  if (targetSize_ && !target) target = Texture::CreateTarget(*targetSize_);
}

Vec2 Camera::HalfExtent(IVec2 size, float distance) const {
  // With a `minHalfWidth` of 4, a picture of 100 by 200 pixels needs a half height of 8, which
  // then replaces an `orthographicSize` of 6.4.
  const float halfHeight = orthographic ? std::max(orthographicSize, minHalfWidth * size.y / size.x)
                                        : distance * std::tan(glm::radians(fieldOfView) / 2);
  return {halfHeight * size.x / size.y, halfHeight};
}

}  // namespace engine
