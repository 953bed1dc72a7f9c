/*
 * Corrects sizes, positions and a field of view that were laid out for one fixed aspect. The first
 * two corrections take their ratio from GUIManager, whose Init must have run before.
 */
#include "ui/screens/Adaption.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "ui/screens/GUIManager.h"

namespace {

constexpr float devHeight = 1280;
constexpr float devWidth = 720;

}  // namespace

void AdaptionBG::OnStart() {
  GUIManager* gui = SC::GetC<GUIManager>();
  engine::RectTransform* rect = GetNode()->AddRect();
  const engine::Vec2 laidOut = rect->SizeDelta();
  // With a 720 x 1280 design on a 720 x 1440 screen the factor is 1.125, so a height of 1280
  // becomes 1440.
  rect->SetSizeDelta({laidOut.x, gui->mDesignSize.y - devHeight + laidOut.y * gui->AspectFactor()});
  gui->AddAdaScript(this);
}

void AdaptionHeight::Describe(engine::Fields& fields) { fields.Add("adaPos", adaPos); }

void AdaptionHeight::OnStart() {
  GUIManager* gui = SC::GetC<GUIManager>();
  const float design = gui->mDesignSize.y;
  // Half of the canvas's extra height: with the same numbers, 640 * 0.125 + 0 = 80 units.
  const float outwards = design / 2 * (gui->AspectFactor() - 1) + (design - devHeight) / 2;
  const float rise = adaPos == AdaPosHeight::Top ? outwards : -outwards;
  GetNode()->SetPosition(GetNode()->Position() +
                         engine::Vec3(0, rise / engine::Canvas::kUnitsPerWorldUnit, 0));
  gui->AddAdaScript(this);
}

void AdaptionCamera::OnCreate() {
  devFieldOfView = GetNode()->At<engine::Camera>(".")->fieldOfView;
}

void AdaptionCamera::OnStart() {
  const engine::Vec2 screen = engine::ScreenSize();
  // Has no lower limit of 1, unlike AspectFactor, so a broader screen narrows the view.
  GetNode()->At<engine::Camera>(".")->fieldOfView =
      devFieldOfView * (screen.y / screen.x) / (devHeight / devWidth);
}

void AdaHeight::OnStart() {
  if (engine::RectTransform* rect = GetNode()->GetRect()) {
    rect->SetSizeDelta({rect->Size().y, rect->SizeDelta().y});
  }
}
