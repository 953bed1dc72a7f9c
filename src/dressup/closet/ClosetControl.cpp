/*
 * Turns one finger's press, movement and release into room rotation and taps. Update sends each
 * phase to its handler; the press remembers what it hit, and a release close by hands that node to
 * CheckClick, which sorts it by layer. While sorting is on, a tapped garment opens the delete
 * dialog; otherwise garments and laces are set as the choice on the room's player entity.
 */
#include "dressup/closet/ClosetControl.h"

#include "core/helpers/ScreenHelper.h"
#include "core/types/GameLayers.h"
#include "dressup/character/PlayerComponent.h"
#include "dressup/closet/ClosetComponent.h"
#include "dressup/closet/ClosetGUI.h"
#include "dressup/closet/ClosetManager.h"
#include "dressup/closet/ClosetProps.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/Fields.h"
#include "ui/effects/TipManager.h"
#include "ui/screens/GUIManager.h"

using engine::Node;
using engine::Vec2;
namespace Key = StoreKeyLocal;

namespace {

/// The canvas units between press and release up to which a touch is a tap.
constexpr float kTapReach = 30;

/// Pixels to canvas units, so that a swipe across the screen turns the room as far on any screen.
float InUnits(float pixels) { return pixels / SC::GetC<GUIManager>()->PixelsPerUnit(); }

}  // namespace

void ClosetControl::Describe(engine::Fields& fields) {
  fields.Add("RoomNode", RoomNode).Add("RotateSpeed", RotateSpeed);
}

void ClosetControl::Update() {
  const engine::Input& input = engine::Input::Get();
  if (input.TouchCount() >= 2 || SC::GetC<ClosetManager>()->IsClosetPhoto()) {
    // A second finger or photo mode drops the gesture for good: the finger that remains neither
    // turns the room nor counts as a tap until it is pressed anew.
    RotateStart = false;
    raycastResult = nullptr;
  } else if (input.PointerDown()) {
    MouseDown(input.PointerPosition());
  } else if (input.PointerUp()) {
    MouseUp(input.PointerPosition());
  } else if (input.PointerHeld()) {
    MouseMove(input.PointerPosition());
  }
}

void ClosetControl::MouseDown(Vec2 point) {
  // A press on the interface starts nothing here, so RotateStart stays false and the moves that
  // follow are ignored.
  if (ScreenHelper::PointOverGui(point)) return;
  MouseDownPos = LastPos = point;
  RotateStart = true;
  if (const auto hit = engine::Raycast(engine::Camera::Main()->ScreenRay(point))) {
    raycastResult = hit->node;
  }
}

void ClosetControl::MouseMove(Vec2 point) {
  if (!RotateStart) return;
  if (RoomNode) {
    // A move from x = 300 to x = 296 at 2 pixels a unit is 2 units, or 20 degrees at a speed of
    // 10.
    const float degrees = InUnits(LastPos.x - point.x) * RotateSpeed;
    RoomNode->SetRotation(RoomNode->Rotation() * engine::FromEuler({0, degrees, 0}));
  }
  // Each move turns the room by its own step only, so the last point has to advance with it.
  LastPos = point;
}

void ClosetControl::MouseUp(Vec2 point) {
  RotateStart = false;
  // Taken out and cleared in one go, so a later release cannot pick this node again.
  Node* hit = std::exchange(raycastResult, nullptr);
  // Measured from press to release in a straight line: at 2 pixels a unit, up to 60 pixels still
  // make a tap. The room may have turned a little by then.
  if (hit && InUnits(glm::distance(point, MouseDownPos)) <= kTapReach) CheckClick(hit);
}

void ClosetControl::CheckClick(Node* hit) {
  if (hit->Layer() == kClosetLayer) {
    CheckClickCloset(hit->GetInParents<ClosetComponent>());
  } else if (hit->Layer() == kClothLayer) {
    CheckClickCloth(hit->GetInParents<PlayerComponent>());
  } else if (hit->Layer() == kLaceLayer && hit->Parent()) {
    // For a lace the search goes one level up and then down, so the collider and the
    // PlayerComponent may be siblings.
    CheckClickLace(hit->Parent()->GetInChildren<PlayerComponent>());
  }
}

void ClosetControl::CheckClickCloset(ClosetComponent* wardrobe) {
  // An open wardrobe has nothing to offer on a tap, and while sorting the unlock dialog stays
  // away.
  if (wardrobe && wardrobe->IsLock() && !SC::GetC<ClosetManager>()->GetSortCloth()) {
    ClosetGUI::Ins->ShowUnlockClosetPop(wardrobe);
  }
}

void ClosetControl::CheckClickCloth(const PlayerComponent* hanger) {
  if (!hanger) return;
  if (SC::GetC<ClosetManager>()->GetSortCloth()) return SortCloth(hanger->PlayerEntity);
  ChooseCloth(hanger->PlayerEntity);
}

void ClosetControl::CheckClickLace(const PlayerComponent* hanger) {
  if (!hanger) return;
  if (SC::GetC<ClosetManager>()->GetSortCloth())
    return SC::GetC<TipManager>()->Tip("LaceCantDelete");
  ChooseLace(hanger->PlayerEntity);
}

void ClosetControl::SortCloth(const Entity* slot) {
  Entity* piece = closet::Ref<Entity>(slot, Key::ClothSubTypeEntity);
  const Entity* worn = closet::Ref<Entity>(SC::GetC<ClosetManager>()->RoomPlayerEntity(),
                                           closet::WornKey(closet::SubTypeOf(piece)));
  // The piece that the room's character is wearing cannot be offered for deletion; the worn one is
  // looked up by the piece's own subtype.
  if (piece && piece != worn) ClosetGUI::Ins->ShowSortPop(piece);
}

void ClosetControl::ChooseCloth(const Entity* slot) {
  if (Entity* piece = closet::Ref<Entity>(slot, Key::ClothSubTypeEntity)) {
    closet::SetRef(SC::GetC<ClosetManager>()->RoomPlayerEntity(), Key::ClothSubTypeEntity, piece,
                   true);
  }
}

void ClosetControl::ChooseLace(const Entity* slot) {
  Entity* lace = closet::Ref<Entity>(slot, Key::LaceTypeEntity);
  if (!lace) return;
  // Tested before the choice is written, so a lace that does not match leaves the current one in
  // place.
  if (!SC::GetC<ClosetManager>()->CanAddLace(lace))
    return SC::GetC<TipManager>()->Tip("LaceCantMatch");
  closet::SetRef(SC::GetC<ClosetManager>()->RoomPlayerEntity(), Key::LaceTypeEntity, lace, true);
}
