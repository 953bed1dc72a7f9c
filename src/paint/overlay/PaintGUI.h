#pragma once

#include "core/types/StepSubType.h"
#include "engine/render/Resources.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/UiEvents.h"

struct BrushData;
struct BrushGroupData;

/// The overlay that turns touches into paint: a cursor that switches the stroke emitter on while a
/// finger that came down in the colour area is held, and a stamp that is moved, turned and resized
/// over its preview. Gestures are measured in view units, 720 to the screen's width.
class PaintGUI : public engine::Component {
 public:
  /// On flat surfaces this reads the pointer itself, not `position`.
  bool InColorArea(engine::Vec2 position) const;
  /// View units to a world unit, for the camera that shows what is painted.
  float PiexlsPerUnit() const;
  engine::Vec3 ColorNodeStartPos() const;
  bool ColorHit() const { return colotHit; }

  // The template binds these to the stamp's picture and to its handle.
  void MoveBeginDrag();
  void MoveDrag();
  void MoveEndDrag();
  void RSBeginDrag();
  void RSDrag();
  void RSEndDrag();
  void PaintOKDOWN();
  void PaintOKUP();

  /// Paints the stamp and closes it.
  void Paint();
  /// As Paint, but only while the stamp is shown.
  void PaintOK();
  /// Leaves the Image sub-step without a brush, which hides the stamp.
  void Close();

  static void AddEventTriggerEvent(engine::Node* obj, engine::UiEvent eventType,
                                   engine::Callback<const engine::PointerEvent&> call);

  void Describe(engine::Fields& fields) override;

  /// Where the cursor rests and the stamp opens, and what is added to that on the model.
  engine::Vec3 colorNodeStartPos{0};
  engine::Vec3 colorNodeStartPosOffIn3D{0};
  engine::Vec3 imageNodeStartPos{0};
  engine::Vec3 imageNodeStartPosOffIn3D{0};
  /// A resize must leave the stamp's side above this.
  float ImageMinWidth = 100;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void BrushIDChange();

  void InitColor(StepSubType type, const BrushGroupData* group, const BrushData* brush);
  void InitColorImage(StepSubType type, const engine::SpritePtr& sprite);
  void SetColorHit(bool hit);
  void ParkCursor();

  void InitImage(StepSubType type, const BrushGroupData* group, const BrushData* brush);
  /// Puts the Image emitter where the stamp is.
  void RefeshPaintData() const;
  /// 1 unless the screen is broader than the design, when the canvas is wider than 720.
  float CanvasUnitsPerViewUnit() const;

  engine::Handle<engine::Node> ColorRectTransform;
  engine::Handle<engine::Node> ColorNode;
  engine::Handle<engine::Node> ColorEffNode;
  engine::Handle<engine::Node> ImageNode;
  engine::Handle<engine::Node> ImageRSBtn;

  StepSubType NowStepSubType = StepSubType::None;
  bool colotHit = false;

  // The gesture that is running.
  bool MoveStart = false;
  bool TransStart = false;
  /// In pixels; nothing once the finger has begun to drag.
  std::optional<engine::Vec2> tapPosition;
  engine::Vec2 StartMousePos{0};
  /// While moving the stamp's local position; while turning its centre in view units.
  engine::Vec3 ImageNodeStartPos{0};
  engine::Vec2 StartDir{0};
  float StartRotate = 0;
  engine::Vec2 MouseRSBtnOffPos{0};
};
