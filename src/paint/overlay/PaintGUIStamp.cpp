/*
 * Opens, drags, turns and resizes the stamp, and passes its place to the Image emitter after each
 * change. Pointer positions and the stamp's centre are compared in view units, sizes and local
 * positions are set in canvas units, and the emitter takes world units, so CanvasUnitsPerViewUnit
 * and PiexlsPerUnit convert between them. The drag handlers work out each state from what was
 * measured at the beginning, so errors do not add up over a drag.
 */
#include <numbers>

#include "core/config/GameSetting.h"
#include "core/facade/SmallManager.h"
#include "core/registry/SC.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/RawImage.h"
#include "paint/PaintManager.h"
#include "paint/emitters/MyHitManager.h"
#include "paint/overlay/PaintGUI.h"

using engine::Vec2;
using engine::Vec3;

namespace {

Vec2 Pointer() { return SmallManager::GetMouseViewPos(); }

Vec2 UiViewPos(Vec3 world) { return SC::GetC<SmallManager>()->GetUIViewPos(world); }

/// Anticlockwise, from -180 to 180.
float DegreesBetween(Vec2 from, Vec2 to) {
  // From (1, 0) to (0, 1) the cross product is 1 and the dot product 0, which gives 90.
  return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

}  // namespace

float PaintGUI::PiexlsPerUnit() const {
  const auto seen = [](Vec3 world) {
    return GameSetting::Ins()->PaintOnModel ? Vec2(SmallManager::GetViewPos(world))
                                            : UiViewPos(world);
  };
  return glm::distance(seen({0, 0, 0}), seen({1, 0, 0}));
}

float PaintGUI::CanvasUnitsPerViewUnit() const {
  constexpr float kSpan = 1000;
  const auto seen = [&](float x) { return UiViewPos(GetNode()->ToWorld({x, 0, 0})); };
  const float viewUnits = glm::distance(seen(0), seen(kSpan));
  // A canvas on which 1000 units span 800 view units gives 1.25; a span of zero gives 1 rather
  // than a division by zero.
  return viewUnits > 0 ? kSpan / viewUnits : 1;
}

void PaintGUI::InitImage(StepSubType type, const BrushGroupData* group, const BrushData* brush) {
  ImageNode->SetActive(type == StepSubType::Image && group && brush);
  SC::GetC<MyHitManager>()->Hit(StepSubType::Image, group && brush);
  if (!group || !brush) return;
  const Vec3 offset = GameSetting::Ins()->PaintOnModel ? imageNodeStartPosOffIn3D : Vec3(0);
  ImageNode->SetLocalPosition(imageNodeStartPos + offset);
  ImageNode->SetLocalRotation(engine::kNoRotation);
  // Radius 0.5 with 100 view units to a world unit and a factor of 1.25 gives a side of 125.
  // RefeshPaintData goes the same way back and gets 0.5 again.
  ImageNode->GetRect()->SetSize(
      Vec2(group->Radius * 2 * PiexlsPerUnit() * CanvasUnitsPerViewUnit()));
  ImageNode->At<engine::RawImage>("Image")->texture = brush->AlbedoTex;
  RefeshPaintData();
}

void PaintGUI::RefeshPaintData() const {
  Vec3 position = ImageNode->Position();
  if (GameSetting::Ins()->PaintOnModel) {
    const Vec3 onScreen = SC::GetC<SmallManager>()->UIWorldToScreenPoint(position);
    position = SmallManager::ScreenToWorldPoint(onScreen);
  }
  const float side = ImageNode->GetRect()->Size().x / CanvasUnitsPerViewUnit();
  auto* hits = SC::GetC<MyHitManager>();
  hits->SetImageNodePos(position);
  hits->SetImageNodeRot(ImageNode->Euler());
  hits->SetImageNodeSize(side / 2 / PiexlsPerUnit());
}

void PaintGUI::MoveBeginDrag() {
  // A drag cancels the tap, so letting go after a move does not paint.
  tapPosition.reset();
  StartMousePos = Pointer();
  ImageNodeStartPos = ImageNode->LocalPosition();
  MoveStart = true;
}

void PaintGUI::MoveDrag() {
  if (engine::Input::Get().TouchCount() > 1) MoveStart = false;
  if (!MoveStart) return;
  const Vec2 way = (Pointer() - StartMousePos) * CanvasUnitsPerViewUnit();
  ImageNode->SetLocalPosition(ImageNodeStartPos + Vec3(way, 0));
  RefeshPaintData();
}

void PaintGUI::MoveEndDrag() { MoveStart = false; }

void PaintGUI::RSBeginDrag() {
  const Vec2 centre = UiViewPos(ImageNode->Position());
  ImageNodeStartPos = {centre, 0};
  StartDir = Pointer() - centre;
  StartRotate = ImageNode->LocalEuler().z;
  // Kept so that the stamp does not change size at once when the handle is gripped off its centre.
  MouseRSBtnOffPos = Pointer() - UiViewPos(ImageRSBtn->Position());
  TransStart = true;
}

void PaintGUI::RSDrag() {
  if (!TransStart) return;
  const Vec2 direction = Pointer() - Vec2(ImageNodeStartPos);
  ImageNode->SetLocalEuler({0, 0, StartRotate + DegreesBetween(StartDir, direction)});
  // The handle is a corner of the square.
  const float side = glm::length(direction - MouseRSBtnOffPos) * std::numbers::sqrt2_v<float>;
  // A corner 100 from the centre means a side of about 141. At or below the minimum the old size
  // stays, while the turn above still counts.
  if (side > ImageMinWidth) ImageNode->GetRect()->SetSize(Vec2(side * CanvasUnitsPerViewUnit()));
  RefeshPaintData();
}

void PaintGUI::RSEndDrag() { TransStart = false; }

void PaintGUI::PaintOKDOWN() { tapPosition = engine::Input::Get().PointerPosition(); }

void PaintGUI::PaintOKUP() {
  const auto pressed = std::exchange(tapPosition, std::nullopt);
  if (pressed && glm::distance(*pressed, engine::Input::Get().PointerPosition()) < 1) PaintOK();
}

void PaintGUI::PaintOK() {
  if (ImageNode->IsActiveInHierarchy()) Paint();
}

void PaintGUI::Paint() {
  // This comes before Close, which takes the brush away and with it the emitter.
  SC::GetC<MyHitManager>()->ImageHitNow();
  Close();
}

void PaintGUI::Close() { SC::GetC<PaintManager>()->SetBrushID(StepSubType::Image, "Null", true); }
