#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/SettingBase.h"
#include "core/types/ClothSubType.h"
#include "core/types/Trans.h"
#include "dressup/closet/ClosetType.h"
#include "engine/base/Json.h"

/// A set of sub types, one bit each. In data it is a list of their names.
struct ClothSubTypeMask {
  static uint32_t Bit(ClothSubType type) { return 1u << (uint32_t(type) % 32); }
  bool Has(ClothSubType type) const { return bits & Bit(type); }

  uint32_t bits = 0;
};
void ReadField(ClothSubTypeMask& field, const engine::Json& value);

/// What the rows of one family can hold.
struct ClothPartData {
  void Describe(engine::Fields& fields);

  ::ClothPartType ClothPartType = ::ClothPartType::None;
  ClothSubTypeMask ClothSubTypeS;
};

/// What goes back on its hanger when a piece of `ClothSubType` is put on.
struct ClothMatchData {
  void Describe(engine::Fields& fields);

  ::ClothSubType ClothSubType = ::ClothSubType::None;
  std::vector<::ClothSubType> UnMatchClothSubTypeS;
};

/// A piece that the room's character wears unless she has one of `UnMatchClothSubTypeS` on.
struct StartClothMatchData : ClothMatchData {
  void Describe(engine::Fields& fields);

  std::string ClothSplitID;
};

/// The closet's character, entrance and wearing rules: content/settings/ClosetSetting.yaml.
class ClosetSetting : public SettingBase<ClosetSetting> {
 public:
  // Each goes by the first row that fits, and answers with nothing or None without one.
  static ClothSubTypeMask GetClothSubTypeSByPartType(ClothPartType p);
  static ClothPartType GetClothPartTypeBySubType(ClothSubType s);
  static std::vector<ClothSubType> GetUnMatchSubTypeList(ClothSubType s);

  void Describe(engine::Fields& fields);

  std::string PrefabName = "Player_1";
  std::string PrefabSkin = "0-0-0";
  /// Vertical, in degrees, on a screen of the design's shape.
  float CameraFieldOfView = 76;
  /// The entrance turn: its seconds, the room's angles before it, and the angles that it adds.
  float RoomRotTime = 0;
  engine::Vec3 RoomStartRot{0};
  engine::Vec3 RoomEndRot{0};
  /// Where in the world a hanger waits while the player is asked whether to delete its piece.
  Trans DeleteClothOffTrans;
  std::vector<ClothPartData> ClothPartDataList;
  std::vector<ClothMatchData> ClothUnMatchDataList;
  std::vector<StartClothMatchData> StartClothUnMatchDataList;
};
