/*
 * Binds the settings to their names and finds the current character's placement for a camera
 * state. The lookups build on each other: GetTransDataList picks the character's list,
 * GetCransData the entry for the state, and the remaining getters one part of that entry. The
 * pointers lead into LevelTransList, so they hold only while that list is unchanged.
 */
#include "core/config/GameSetting.h"

#include "dressup/character/PlayerManager.h"
#include "engine/scene/Fields.h"

// Data refers to fields by these names, odd spellings included. A new field needs an entry here to
// be set from outside; otherwise it keeps the default in its declaration.
void GameSetting::Describe(engine::Fields& fields) {
  fields.Add("GM", GM)
      .Add("PaintOnModel", PaintOnModel)
      .Add("AllFree", AllFree)
      .Add("GameGUI_Video", GameGUI_Video)
      .Add("SavePhotoToGallery", SavePhotoToGallery)
      .Add("GalleryPaint", GalleryPaint)
      .Add("StorePaint", StorePaint)
      .Add("ChangePhotoBG", ChangePhotoBG)
      .Add("ShareWigth", ShareWigth)
      .Add("ShareHeight", ShareHeight)
      .Add("ShareY", ShareY)
      .Add("ShareIconX", ShareIconX)
      .Add("ShareIconY", ShareIconY)
      .Add("BuffColor", BuffColor)
      .Add("ClothEndShowTime", ClothEndShowTime)
      .Add("ClothEndShowSpeed", ClothEndShowSpeed)
      .Add("WorldRankCount", WorldRankCount)
      .Add("TomorrowRewardID", TomorrowRewardID)
      .Add("RequireTotalStar", RequireTotalStar)
      .Add("ClothRequireMaxCount", ClothRequireMaxCount)
      .Add("TragetRequireScale", TragetRequireScale)
      .Add("IconPlayerTrans", IconPlayerTrans)
      .Add("PhotoPreviewTrans", PhotoPreviewTrans)
      .Add("LevelRewardBrushTypes", LevelRewardBrushTypes)
      .Add("HideCancleBtnLevel", HideCancleBtnLevel)
      .Add("EnterClosetGuideMinLevel", EnterClosetGuideMinLevel)
      .Add("UnlockSceneModeLevel", UnlockSceneModeLevel)
      .Add("LevelTransList", LevelTransList);
}

const std::vector<TransData>* GameSetting::GetTransDataList() const {
  const auto id = SC::GetC<PlayerManager>()->GetTransID();
  if (!id) return nullptr;
  // The first entry with the ID wins if there are several.
  const auto found = std::ranges::find(LevelTransList, *id, &LevelTransData::ID);
  return found == LevelTransList.end() ? nullptr : &found->TransList;
}

// Null for a missing character ID, list or state alike, so the getters below need one check.
const TransData* GameSetting::GetCransData(CameraTransState state) const {
  const auto* list = GetTransDataList();
  if (!list) return nullptr;
  const auto found = std::ranges::find(*list, state, &TransData::State);
  return found == list->end() ? nullptr : &*found;
}

float GameSetting::GetTransTime(CameraTransState state) const {
  const TransData* data = GetCransData(state);
  // The -1 equals CcameraManager::kPlacementTime, but SetCamera asks for the time only after
  // finding a placement.
  return data ? data->Time : -1;
}

const Trans* GameSetting::GetPTrans(CameraTransState state) const {
  const TransData* data = GetCransData(state);
  return data ? &data->PlayerTrans : nullptr;
}

const Trans* GameSetting::GetCTrans(CameraTransState state) const {
  const TransData* data = GetCransData(state);
  // Points at the entry's own member and copies nothing.
  return data ? &data->CameraTrans : nullptr;
}
