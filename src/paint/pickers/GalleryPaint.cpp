/*
 * Lets the player paint with a picture from the device's gallery. A click opens the picker, the
 * chosen file is loaded, and ChangeTexture writes the picture into a brush record, chooses that
 * brush if the object is still running, and swaps the locked look for the unlocked one. The record
 * is looked up the first time it is needed and kept in brushData; until then the button counts as
 * not chosen.
 */
#include "paint/pickers/GalleryPaint.h"

#include "core/config/GameSetting.h"
#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/device/Gallery.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "paint/PaintManager.h"
#include "paint/brushes/BrushManager.h"
#include "paint/pickers/BrushChoice.h"

void GalleryPaint::Describe(engine::Fields& fields) { fields.Add("BrushID", BrushID); }

void GalleryPaint::OnCreate() {
  if (!GameSetting::Ins()->GalleryPaint) {
    GetNode()->SetActive(false);
    return;
  }
  const engine::Node* item = GetNode()->At("Item");
  // RefreshLockState shows either Lock or Unlock: the first opens the picker, the second chooses
  // the brush.
  item->At<engine::Button>("Lock")->onClick.Add({this, &GalleryPaint::ChooseGalleryImage});
  item->At<engine::Button>("Unlock")->onClick.Add({this, &GalleryPaint::UnlockBtnClick});
  item->At<engine::Button>("ChooseImage")->onClick.Add({this, &GalleryPaint::ChooseGalleryImage});
  RefreshLockState(false);
}

void GalleryPaint::OnEnable() {
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::BrushID, {this, &GalleryPaint::RefreshChooseState});
  // The brush may have changed while the object was disabled.
  RefreshChooseState();
}

BrushData* GalleryPaint::BrushData() {
  if (brushData) return brushData;
  auto* brushes = SC::GetC<BrushManager>();
  // The other main screen's button may have made it, and the first record of an ID is the one that
  // paints.
  for (::BrushData& made : brushes->DataConfig()) {
    if (made.ID == BrushID) return brushData = &made;
  }
  // A failed lookup leaves brushData null, so the next call tries again.
  brushData = brushes->GetData(StoreKeyLocal::GalleryImageID);
  if (brushData) {
    brushData->ID = BrushID;
  } else {
    engine::LogError("GalleryImageID Erro!");
  }
  return brushData;
}

void GalleryPaint::ChooseGalleryImage() {
  // The picker answers later, when this object may be gone, so a handle is held and tested instead
  // of a bare pointer.
  engine::gallery::Pick([self = engine::Handle(this)](std::optional<std::filesystem::path> file) {
    if (self && file) self->LoadPicture(*file);
  });
}

void GalleryPaint::LoadPicture(const std::filesystem::path& file) {
  const auto loaded = [this, file](const engine::Loaded<engine::TexturePtr>& picture) {
    if (picture.value) {
      ChangeTexture(picture.value);
    } else {
      engine::LogError("Texture Path Erro:{}", file.string());
    }
  };
  engine::gallery::Load(file, {this, loaded}, kPictureSide);
}

void GalleryPaint::ChangeTexture(const engine::TexturePtr& texture) {
  ::BrushData* brush = BrushData();
  if (!brush) return;
  // The record needs the picture before UnlockBtnClick chooses the brush. The same picture serves
  // as ShapeTex too.
  brush->AlbedoTex = texture;
  brush->ShapeTex = texture;
  // The paint step may have ended while the picker was open.
  if (IsRunning()) UnlockBtnClick();
  GetNode()->At<engine::RawImage>("Item/Unlock/Image")->texture = texture;
  RefreshLockState(true);
}

void GalleryPaint::UnlockBtnClick() {
  const ::BrushData* brush = BrushData();
  if (!brush) return;
  BrushChoice::EnterSubStep(brush->StepSubType, StoreKeyLocal::Null);
  // Set even if this ID is stored already, since a new picture comes under the same ID.
  SC::GetC<PaintManager>()->SetBrushID(brush->StepSubType, brush->ID, true);
}

void GalleryPaint::RefreshLockState(bool unlocked) {
  GetNode()->At("Item/Lock")->SetActive(!unlocked);
  GetNode()->At("Item/Unlock")->SetActive(unlocked);
}

void GalleryPaint::RefreshChooseState() {
  const bool chosen =
      brushData && SC::GetC<PaintManager>()->GetBrushID(brushData->StepSubType) == brushData->ID;
  GetNode()->At("Item/Choose")->SetActive(chosen);
}
