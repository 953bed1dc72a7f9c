/*
 * Follows the pointer frame by frame and switches the current sub-step's emitter on and off with
 * it, while a cursor node shows where the paint goes. A change of the stored brush runs
 * BrushIDChange, which shows at most one of the cursor and the stamp. SetColorHit changes
 * colotHit, the emitter and the end of the glitter sound together, so that they stay in step. It
 * works on NowStepSubType, so that field must still name the old sub-step while its stroke is
 * being ended.
 */
#include "paint/overlay/PaintGUI.h"

#include "core/config/GameSetting.h"
#include "core/facade/SmallManager.h"
#include "core/helpers/CHelper.h"
#include "core/registry/SC.h"
#include "core/sound/SoundManager.h"
#include "core/storage/RoleData.h"
#include "core/types/GameLayers.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/graphics/Image.h"
#include "flow/steps/StepManager.h"
#include "paint/PaintManager.h"
#include "paint/emitters/MyHitManager.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr char kGlitterSound[] = "Particle";

}  // namespace

bool PaintGUI::InColorArea(Vec2 position) const {
  if (GameSetting::Ins()->PaintOnModel) {
    // On the model the pointer must be over an element of kUiMaskLayer, and the check without that
    // layer argument must find nothing.
    const auto area = engine::LayerMask::Only(kUiMaskLayer);
    return CHelper::PointOverGui(position, area) && !CHelper::PointOverGui(position);
  }
  const Vec3 centre = SC::GetC<SmallManager>()->GetUIViewPos(ColorRectTransform->Position());
  // Twice the distance from the centre is compared with the full size: in an area 600 view units
  // wide a pointer 290 from the centre gives 580 and is inside, one at 310 gives 620 and is not.
  const Vec2 span = glm::abs(SmallManager::GetMouseViewPos() - centre) * 2.f;
  const Vec2 size = ColorRectTransform->GetRect()->Size() / CanvasUnitsPerViewUnit();
  // The edge is inside, whatever the conversions have rounded.
  return glm::all(glm::lessThanEqual(span, size + 0.01f));
}

Vec3 PaintGUI::ColorNodeStartPos() const {
  return colorNodeStartPos +
         (GameSetting::Ins()->PaintOnModel ? colorNodeStartPosOffIn3D : Vec3(0));
}

void PaintGUI::AddEventTriggerEvent(Node* obj, engine::UiEvent eventType,
                                    engine::Callback<const engine::PointerEvent&> call) {
  // Calls for the same node share its trigger and add to its handlers.
  obj->GetOrAdd<engine::EventTrigger>()->On(eventType).Add(std::move(call));
}

void PaintGUI::Describe(engine::Fields& fields) {
  fields.Add("colorNodeStartPos", colorNodeStartPos)
      .Add("colorNodeStartPosOffIn3D", colorNodeStartPosOffIn3D)
      .Add("imageNodeStartPos", imageNodeStartPos)
      .Add("imageNodeStartPosOffIn3D", imageNodeStartPosOffIn3D)
      .Add("ImageMinWidth", ImageMinWidth)
      .Method("MoveBeginDrag", this, &PaintGUI::MoveBeginDrag)
      .Method("MoveDrag", this, &PaintGUI::MoveDrag)
      .Method("MoveEndDrag", this, &PaintGUI::MoveEndDrag)
      .Method("RSBeginDrag", this, &PaintGUI::RSBeginDrag)
      .Method("RSDrag", this, &PaintGUI::RSDrag)
      .Method("RSEndDrag", this, &PaintGUI::RSEndDrag)
      .Method("PaintOKDOWN", this, &PaintGUI::PaintOKDOWN)
      .Method("PaintOKUP", this, &PaintGUI::PaintOKUP);
}

void PaintGUI::OnCreate() {
  ColorRectTransform = GetNode()->At("ColorRect");
  ColorNode = GetNode()->At("Paint/Color");
  ImageNode = GetNode()->At("Paint/Chartlet");
  ImageRSBtn = ImageNode->At("RSBtn");
  ImageNode->At<engine::Button>("CloseBtn")->onClick.Add({this, &PaintGUI::Close});
  ImageNode->At<engine::Button>("PaintBtn")->onClick.Add({this, &PaintGUI::Paint});
}

void PaintGUI::OnEnable() {
  GetNode()->At(StoreKeyLocal::PaintOnModel)->SetActive(GameSetting::Ins()->PaintOnModel);
  ColorNode->SetActive(false);
  ImageNode->SetActive(false);
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::BrushID, {this, &PaintGUI::BrushIDChange}, true);
}

void PaintGUI::Update() {
  if (!ColorNode->IsActiveInHierarchy()) return;
  const engine::Input& input = engine::Input::Get();
  // Tested before the press, so a second finger ends the stroke and cannot begin one.
  if (input.TouchCount() > 1 || (colotHit && input.PointerUp())) {
    SetColorHit(false);
    ParkCursor();
  } else if (input.PointerDown()) {
    // A press outside leaves colotHit false, so sliding into the area afterwards paints nothing.
    if (!InColorArea(input.PointerPosition())) return;
    SetColorHit(true);
    if (NowStepSubType == StepSubType::Particle) {
      SC::GetC<SoundManager>()->PlaySoundByName(kGlitterSound, /*loop=*/true);
    }
  } else if (colotHit && input.PointerHeld()) {
    // Reached at the earliest one frame after the press, which takes the branch above; until then
    // the cursor stays parked.
    const Vec2 place = SC::GetC<SmallManager>()->UIScreenToWorldPoint({input.PointerPosition(), 0});
    ColorNode->SetPosition({place, ColorNode->Position().z});
    if (ColorEffNode) ColorEffNode->SetActive(true);
  }
}

void PaintGUI::OnDisable() {
  // Hidden in the middle of a stroke, it would never see the release that stops the sound.
  if (colotHit) SetColorHit(false);
  SC::GetC<RoleData>()->UnBind(StoreKeyLocal::BrushID, {this, &PaintGUI::BrushIDChange});
}

void PaintGUI::BrushIDChange() {
  const StepSubType sub = SC::GetC<StepManager>()->GetStepSubType();
  const BrushGroupData* group = SC::GetC<PaintManager>()->GetBrushGroupData(sub);
  const BrushData* brush = SC::GetC<PaintManager>()->GetBrushData(sub);
  // On the model the last sub-step's emitter may be on without a press, and must not paint along.
  if (sub != NowStepSubType) SetColorHit(false);
  NowStepSubType = sub;
  if (sub == StepSubType::Image) {
    // InitColor has to come first: through SetColorHit it switches the Image emitter off, and
    // InitImage then switches it on again if there is a brush.
    InitColor(sub, nullptr, nullptr);
    InitImage(sub, group, brush);
  } else {
    InitImage(sub, nullptr, nullptr);
    InitColor(sub, group, brush);
  }
}

void PaintGUI::InitColor(StepSubType type, const BrushGroupData* group, const BrushData* brush) {
  ColorNode->SetActive(group && brush);
  SetColorHit(false);
  if (!group || !brush) return;
  // The look is chosen before the cursor is parked, because ParkCursor hides the effect node of
  // the look that is now shown.
  InitColorImage(type, brush->UIImage);
  ParkCursor();
}

void PaintGUI::InitColorImage(StepSubType type, const engine::SpritePtr& sprite) {
  for (Node* look : ColorNode->Children()) {
    // Looks are children named after sub-steps, and only the one for this type is shown.
    look->SetActive(look->Name() == engine::EnumName(type));
    if (!look->IsActive()) continue;
    look->At<engine::Image>("Image")->sprite = sprite;
    ColorEffNode = look->Find("Eff");
  }
}

void PaintGUI::SetColorHit(bool hit) {
  colotHit = hit;
  SC::GetC<MyHitManager>()->Hit(NowStepSubType, hit);
  if (!hit && NowStepSubType == StepSubType::Particle) {
    SC::GetC<SoundManager>()->StopSound(kGlitterSound);
  }
}

void PaintGUI::ParkCursor() {
  ColorNode->SetLocalPosition(ColorNodeStartPos());
  if (ColorEffNode) ColorEffNode->SetActive(false);
}
