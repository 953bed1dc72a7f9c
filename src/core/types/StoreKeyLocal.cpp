/*
 * Builds the storage keys whose data is kept apart for each paint setup, by adding "3D" or "2D" to
 * a base name.
 */
#include "core/types/StoreKeyLocal.h"

#include "core/config/GameSetting.h"

namespace {

// The setting is read at each call, so a key must not be kept across a change of it. With
// PaintOnModel on, "BuffList" gives "BuffList3D".
std::string ForPaintSetUp(const std::string& key) {
  return key + (GameSetting::Ins()->PaintOnModel ? "3D" : "2D");
}

}  // namespace

std::string StoreKeyLocal::ClothIconList() { return ForPaintSetUp("ClothIconList"); }
std::string StoreKeyLocal::MaterialList() { return ForPaintSetUp("MaterialList"); }
std::string StoreKeyLocal::BuffList() { return ForPaintSetUp("BuffList"); }
std::string StoreKeyLocal::PlayerNameList() { return ForPaintSetUp("PlayerNameList"); }
std::string StoreKeyLocal::ClothDataList() { return ForPaintSetUp("ClothDataList"); }
std::string StoreKeyLocal::RankClothList() { return ForPaintSetUp("RankClothList"); }
