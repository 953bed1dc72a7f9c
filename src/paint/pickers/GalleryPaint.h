#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Resources.h"
#include "engine/scene/Component.h"

struct BrushData;

/// Makes a brush of a picture from the device's gallery, for the rest of the run. It hides itself
/// unless GameSetting::GalleryPaint is on.
class GalleryPaint : public engine::Component {
 public:
  /// Lets the player pick a picture; nothing while the picker is open.
  void ChooseGalleryImage();
  /// Chooses the gallery brush, and announces that even if it was chosen already.
  void UnlockBtnClick();
  /// Gives the brush that picture, and chooses it.
  void ChangeTexture(const engine::TexturePtr& texture);
  void Describe(engine::Fields& fields) override;

  std::string BrushID = "Gallery_1";

 private:
  /// The longest side of a picked picture, as of the stamps' own pictures. A larger one would paint
  /// a little finer, but the brush prepares it on the main thread, in a frame too long.
  static constexpr int kPictureSide = 256;

  void OnCreate() override;
  void OnEnable() override;
  /// Made from the table's row "GalleryImageID"; without that it is logged and null.
  ::BrushData* BrushData();
  /// Decoded on another core: the brush changes, or the refusal is logged, in a later frame.
  void LoadPicture(const std::filesystem::path& file);
  void RefreshLockState(bool unlocked);
  void RefreshChooseState();

  ::BrushData* brushData = nullptr;
};
