/*
 * Fits the outermost canvas to the screen and draws its subtree. Enabled canvases are listed in a
 * scene service, from which a canvas without a camera borrows one. Fit runs on creation and in
 * each late update, setting size, scale, camera view and position. Draw then walks the nodes depth
 * first, handing down a UiPaint that gathers the effects met on the way.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/events/TouchRouter.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {
namespace {

struct RunningCanvases {
  std::vector<Canvas*> all;
};

std::vector<Canvas*>& Running() { return Scene::Current().Service<RunningCanvases>().all; }

void DrawOwn(const Node& node, DrawList& list, const UiPaint& paint) {
  for (const auto& component : node.Components()) {
    if (!component->IsRunning()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      UiPaint own = paint;
      own.tint = paint.tint * graphic->color;
      if (own.tint.a > 0) graphic->Draw(list, own, paint.nudge * node.WorldMatrix());
    } else if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
      // The root canvas is a component of the first node drawn, so without this check it would
      // call its own Draw endlessly.
      if (!dynamic_cast<Canvas*>(drawable)) drawable->Draw(list);
    }
  }
}

// `paint` is a copy, so effects reach the node and its descendants but not its siblings. They are
// gathered before anything is drawn, so the order of components does not matter.
void DrawSubtree(const Node& node, DrawList& list, UiPaint paint) {
  if (!node.IsActive() || IsFlattened(node)) return;
  const RectMask* mask = nullptr;
  for (const auto& component : node.Components()) {
    if (!component->IsRunning()) continue;
    if (auto* effect = dynamic_cast<const SubtreeEffect*>(component.get())) effect->Affect(paint);
    if (!mask) mask = dynamic_cast<const RectMask*>(component.get());
  }
  if (paint.tint.a <= 0) return;

  // The layer hides only the node's own picture; its children are still visited.
  if (list.Sees(node.Layer())) DrawOwn(node, list, paint);
  // Pushed after the node has drawn itself, so the mask cuts its children and not its own
  // graphics.
  if (mask) list.PushClip(mask->Area(), paint.nudge * node.WorldMatrix());
  for (int i = 0; i < node.ChildCount(); ++i) DrawSubtree(*node.Child(i), list, paint);
  if (mask) list.PopClip();
}

}  // namespace

Canvas* Canvas::Of(const Node& node) {
  Canvas* outermost = nullptr;
  for (const Node* above = &node; above; above = above->Parent()) {
    if (auto* canvas = above->Get<Canvas>()) outermost = canvas;
  }
  return outermost;
}

std::vector<Canvas*> Canvas::Roots() {
  std::vector<Canvas*> roots = Running();
  std::erase_if(roots, [](const Canvas* canvas) { return !canvas->IsRoot(); });
  return roots;
}

// The smaller ratio lets the whole reference fit. For 720 x 1280 on a 1080 x 2400 screen the
// ratios are 1.5 and 1.875, so the factor is 1.5 and Size() is 720 x 1600.
float Canvas::ScaleFactor() const {
  const Vec2 ratio = Vec2(ScreenSize()) / referenceResolution;
  return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const { return Vec2(ScreenSize()) / ScaleFactor(); }

// The canvas's origin lies at the centre of the screen.
Vec3 Canvas::ScreenToWorld(Vec2 pixel) const {
  return GetNode()->ToWorld(Vec3((pixel - Vec2(ScreenSize()) / 2.f) / ScaleFactor(), 0));
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  return Vec2(GetNode()->ToLocal(world)) * ScaleFactor() + Vec2(ScreenSize()) / 2.f;
}

void Canvas::Fit() {
  if (!IsRoot()) return;
  // If this canvas is itself the first one running, the camera stays null and the camera steps
  // below are skipped.
  if (!camera && !Running().empty()) camera = Running().front()->camera;
  Node& node = *GetNode();
  if (node.AddRect()->Size() != Size()) node.GetRect()->SetLayout({.sizeDelta = Size()});
  // Dividing by the parent's scale keeps the world scale at 1/100: under a parent scaled by 2 the
  // local scale is 0.005.
  const Vec3 scale =
      1.f / kUnitsPerWorldUnit / (node.Parent() ? node.Parent()->WorldScale() : Vec3(1));
  if (node.LocalScale() != scale) node.SetLocalScale(scale);
  if (!camera) return;
  // Half the height in world units: 1600 canvas units give 8.
  camera->orthographicSize = Size().y / 2 / kUnitsPerWorldUnit;
  const Vec3 centre(Vec2(camera->GetNode()->Position()), node.Position().z);
  if (node.Position() != centre) node.SetPosition(centre);
}

void Canvas::Draw(DrawList& list) {
  if (!IsRoot()) return;
  // Tree order alone decides what covers what, so depth testing is off until the walk is done.
  list.SetDepthTest(false);
  DrawSubtree(*GetNode(), list, {.pixelsPerUnit = ScaleFactor()});
  list.SetDepthTest(true);
}

void Canvas::OnEnable() {
  Scene::Current().Service<TouchRouter>();
  Running().push_back(this);
}

void Canvas::OnDisable() { std::erase(Running(), this); }

void Canvas::Describe(Fields& fields) {
  fields.Add("ReferenceResolution", referenceResolution).Add("Camera", camera);
}

}  // namespace engine
