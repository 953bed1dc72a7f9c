/*
 * Gathers the scene's running cameras and drawables into a Cast and turns them into passes for the
 * graphics device. A pass is a draw list that the visible drawables fill in sorted order. Building
 * one also draws the render targets that it shows, at once and recursively, so that they are
 * complete before the caller draws the pass itself. A Cast serves one picture and is then dropped.
 */
#include "engine/render/SceneDrawing.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// The running cameras and drawables of the scene, found once for all the passes of a picture.
class Cast {
 public:
  explicit Cast(Smoothing smoothing) : smoothing_(smoothing) {
    for (const Node* node : Scene::Current().TopLevel()) Collect(*node, false);
    // Stable, so that cameras of equal depth keep the tree's order.
    std::ranges::stable_sort(cameras_, {}, &Camera::depth);
  }

  std::vector<Pass> ScreenPasses() {
    std::vector<Pass> passes;
    for (const Camera* camera : cameras_) {
      if (!camera->target) passes.push_back(PassOf(*camera, ScreenSize()));
    }
    return passes;
  }

  Pass PassOf(const Camera& camera, IVec2 size) {
    return PassOf(camera.ViewOf(size), camera.clearColor);
  }

  Pass PassOf(const View& view, std::optional<Color> clear) {
    Pass pass{DrawList(view), clear};
    for (Drawable* drawable : InOrder(pass.list)) drawable->Draw(pass.list);
    for (const DrawList::Command& command : pass.list.Commands()) {
      if (command.texture && command.texture->IsTarget()) Refresh(command.texture);
    }
    return pass;
  }

 private:
  void Collect(const Node& node, bool drawnFromAbove) {
    if (!node.IsActive()) return;
    bool drawsChildren = false;
    for (const auto& component : node.Components()) {
      if (!component->IsRunning()) continue;
      if (auto* camera = dynamic_cast<Camera*>(component.get())) {
        // A camera with an empty mask gives no pass, so its clear does not happen either.
        if (camera->cullingMask.bits != 0) cameras_.push_back(camera);
      } else if (auto* drawable = drawnFromAbove ? nullptr : dynamic_cast<Drawable*>(&*component)) {
        drawables_.push_back(drawable);
        drawsChildren |= drawable->DrawsChildren();
      }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
      // Below a node that draws its children, cameras are still collected but drawables are not.
      // Other drawables on that node itself are kept.
      Collect(*node.Child(i), drawnFromAbove || drawsChildren);
    }
  }

  std::vector<Drawable*> InOrder(const DrawList& list) const {
    std::vector<Drawable*> seen;
    for (Drawable* drawable : drawables_) {
      if (list.Sees(drawable->GetNode()->Layer())) seen.push_back(drawable);
    }
    std::ranges::stable_sort(seen, {}, [&](const Drawable* drawable) {
      const DrawStage stage = drawable->Stage();
      const Vec3 place =
          MultiplyPoint(list.GetView().worldToCamera, drawable->GetNode()->Position());
      // Ascending order puts the far ones first: z of 10 and 2 gives -10 and -2. Opaque ones get
      // 0, so that equal sorting orders leave them in the tree's order.
      return std::tuple(stage, drawable->sortingOrder, stage == DrawStage::Opaque ? 0 : -place.z);
    });
    return seen;
  }

  /// At most once a picture, which also stops a camera that sees its own target.
  void Refresh(const TexturePtr& target) {
    const auto owner = std::ranges::find(cameras_, target, &Camera::target);
    // A target without a running camera keeps what it holds.
    if (owner == cameras_.end() || std::ranges::count(refreshed_, target.get())) return;
    // Noted before PassOf runs, since that comes back here when the camera sees its own target and
    // would otherwise recurse without end.
    refreshed_.push_back(target.get());
    Graphics::Get().DrawInto(target, PassOf(**owner, target->Size()), smoothing_);
  }

  Smoothing smoothing_;
  // Plain pointers into the scene, which must not change while the Cast is in use.
  std::vector<const Camera*> cameras_;
  std::vector<Drawable*> drawables_;
  std::vector<const Texture*> refreshed_;
};

}  // namespace

void DrawScreen(Smoothing smoothing) {
  Graphics::Get().DrawFrame(Cast(smoothing).ScreenPasses(), smoothing);
}

Bitmap CaptureScreen() {
  std::vector<Pass> passes = Cast(Smoothing::On).ScreenPasses();
  // Clears to black first, for when no camera clears or there is none.
  passes.insert(passes.begin(), {DrawList(View{}), Color::Black()});
  Bitmap picture = Graphics::Get().DrawPicture(passes, ScreenSize());
  for (Color32& pixel : picture.Pixels()) pixel.a = 255;
  return picture;
}

Bitmap DrawThrough(const View& view, std::optional<Color> clear) {
  const Pass pass = Cast(Smoothing::On).PassOf(view, clear);
  return Graphics::Get().DrawPicture({&pass, 1}, view.size);
}

void RehearseThrough(const View& view, std::optional<Color> clear) {
  // Targets in view are drawn in full here; just the pass itself is rehearsed.
  const Pass pass = Cast(Smoothing::On).PassOf(view, clear);
  Graphics::Get().RehearsePicture({&pass, 1});
}

}  // namespace engine
