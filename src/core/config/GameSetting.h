#pragma once

#include "core/config/SettingBase.h"
#include "core/types/ItemGroupType.h"
#include "core/types/Trans.h"

/// The game's switches and tuning values; content/settings/GameSetting.yaml sets those in use.
class GameSetting : public SettingBase<GameSetting> {
 public:
  void Describe(engine::Fields& fields);

  // The placements of the current character. Null, or -1, when there is none for the state.
  const std::vector<TransData>* GetTransDataList() const;
  const TransData* GetCransData(CameraTransState state) const;
  float GetTransTime(CameraTransState state) const;
  const Trans* GetPTrans(CameraTransState state) const;
  const Trans* GetCTrans(CameraTransState state) const;

  /// Shows the developers' panel, and lets it choose the A/B group.
  bool GM = false;
  /// Paints on the model instead of on flat surfaces.
  bool PaintOnModel = false;
  bool AllFree = true;
  /// Uses the main screen "GameGUIV" instead of "GameGUI".
  bool GameGUI_Video = false;
  bool SavePhotoToGallery = false;
  /// Offers the brush made from a gallery picture.
  bool GalleryPaint = false;
  /// Keeps paint states for undo and redo.
  bool StorePaint = false;
  bool ChangePhotoBG = false;

  /// The shared picture, in pixels: the most of the photo that is used, the row at which that is
  /// placed, and the icon's bottom left corner.
  int ShareWigth = 600;
  int ShareHeight = 1000;
  int ShareY = 180;
  int ShareIconX = 180;
  int ShareIconY = 250;

  /// Shows the laces' colour slider.
  bool BuffColor = false;
  /// Seconds of the win show, and of one turn of the character in it.
  float ClothEndShowTime = 3;
  float ClothEndShowSpeed = 3;
  int WorldRankCount = 12;
  /// The ReplaceImage item that only the second-day reward gives.
  std::string TomorrowRewardID = "224";
  int RequireTotalStar = 3;
  /// Requirements drawn for a garment when the caller names no count.
  int ClothRequireMaxCount = 3;
  /// The score that a level's target requirement adds.
  int TragetRequireScale = 10;
  /// Where the scene modes' portrait character and a saved design's preview stand.
  Trans IconPlayerTrans;
  Trans PhotoPreviewTrans;
  std::vector<ItemGroupType> LevelRewardBrushTypes;
  /// Demo levels: the last without the start screen's skip button, and the first with the closet's
  /// guide and with the scene modes.
  int HideCancleBtnLevel = 6;
  int EnterClosetGuideMinLevel = 8;
  int UnlockSceneModeLevel = 3;
  std::vector<LevelTransData> LevelTransList;
};
