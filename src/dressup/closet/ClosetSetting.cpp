/*
 * Loads the closet's settings and answers questions about garment sub types from them. The lookups
 * scan their table from the top on each call, so row order decides when two rows fit.
 */
#include "dressup/closet/ClosetSetting.h"

#include "engine/scene/Fields.h"

void ReadField(ClothSubTypeMask& field, const engine::Json& value) {
  // Cleared first, so a second read replaces the old set instead of adding to it. A repeated name
  // sets the same bit again and changes nothing, and an empty list leaves `bits` at 0.
  field = {};
  for (ClothSubType type : engine::Fields::ReadValue<std::vector<ClothSubType>>(value)) {
    field.bits |= ClothSubTypeMask::Bit(type);
  }
}

void ClothPartData::Describe(engine::Fields& fields) {
  fields.Add("ClothPartType", ClothPartType).Add("ClothSubTypeS", ClothSubTypeS);
}

void ClothMatchData::Describe(engine::Fields& fields) {
  fields.Add("ClothSubType", ClothSubType).Add("UnMatchClothSubTypeS", UnMatchClothSubTypeS);
}

void StartClothMatchData::Describe(engine::Fields& fields) {
  ClothMatchData::Describe(fields);
  fields.Add("ClothSplitID", ClothSplitID);
}

ClothSubTypeMask ClosetSetting::GetClothSubTypeSByPartType(ClothPartType p) {
  for (const ClothPartData& row : Ins()->ClothPartDataList) {
    if (row.ClothPartType == p) return row.ClothSubTypeS;
  }
  return {};
}

ClothPartType ClosetSetting::GetClothPartTypeBySubType(ClothSubType s) {
  for (const ClothPartData& row : Ins()->ClothPartDataList) {
    if (row.ClothSubTypeS.Has(s)) return row.ClothPartType;
  }
  return ClothPartType::None;
}

// Works one way: if the row for A lists B, putting on A sends B back, but putting on B leaves A
// alone unless B has a row that lists A.
std::vector<ClothSubType> ClosetSetting::GetUnMatchSubTypeList(ClothSubType s) {
  for (const ClothMatchData& row : Ins()->ClothUnMatchDataList) {
    if (row.ClothSubType == s) return row.UnMatchClothSubTypeS;
  }
  return {};
}

void ClosetSetting::Describe(engine::Fields& fields) {
  fields.Add("PrefabName", PrefabName)
      .Add("PrefabSkin", PrefabSkin)
      .Add("CameraFieldOfView", CameraFieldOfView)
      .Add("RoomRotTime", RoomRotTime)
      .Add("RoomStartRot", RoomStartRot)
      .Add("RoomEndRot", RoomEndRot)
      .Add("DeleteClothOffTrans", DeleteClothOffTrans)
      .Add("ClothPartDataList", ClothPartDataList)
      .Add("ClothUnMatchDataList", ClothUnMatchDataList)
      .Add("StartClothUnMatchDataList", StartClothUnMatchDataList);
}
