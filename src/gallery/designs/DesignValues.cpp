// RoleManager's lists and values of saved designs.
#include "core/storage/JsonManager.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "engine/base/Strings.h"

using engine::Json;

namespace {

JsonManager& Store() { return *SC::GetC<JsonManager>(); }

std::string ClothSubListKey(ClothSubType type) {
  return StoreKeyLocal::ClothSubList + engine::EnumName(type);
}

/// Over the designs of both painting set-ups and the closet's pieces, which share one counter.
int HighestListedIndex() {
  std::vector<std::string> keys{"RankClothList2D", "RankClothList3D"};
  for (ClothSubType type : kClothSubTypes) keys.push_back(ClothSubListKey(type));
  int highest = 0;
  for (const std::string& key : keys) {
    // The lists map a design's index to an ID, so the indexes are the keys. A key that is not a
    // number counts as 0 and cannot raise the result.
    const Json list = SC::GetC<RoleData>()->GetRoleData(key);
    for (const auto& design : list.items()) {
      highest = std::max(highest, engine::ParseInt(design.key()).value_or(0));
    }
  }
  return highest;
}

}  // namespace

Json RoleManager::GetRankClothIDList() const {
  return Store().GetJsonData(StoreKeyLocal::RankClothList());
}

// Draws the next free index and stores it as the counter at once, so that the next call gets
// another. With a counter of 4 and a highest listed index of 7 it returns 8. With a counter of 9
// it returns 10, so the index of a deleted design is not given out again.
std::string RoleManager::GetRankClothIndex() {
  auto* data = SC::GetC<RoleData>();
  // A damaged counter must not lead to an index in use, whose pictures would be overwritten.
  const int last =
      std::max(data->GetRoleData(StoreKeyLocal::RankClothIndex, 0), HighestListedIndex());
  // Adding 1.0 makes the sum a double. At the greatest int, 2147483647, an int sum would overflow
  // before SaturatedInt could bring it back into range.
  const int next = SaturatedInt(last + 1.0);
  data->SetRoleData(StoreKeyLocal::RankClothIndex, next);
  return std::to_string(next);
}

// Replaces the whole list. An index that `designs` lacks is gone afterwards, so begin with what
// GetRankClothIDList returns.
void RoleManager::SaveRankClothIDList(Json designs) {
  Store().SetJsonData(StoreKeyLocal::RankClothList(), std::move(designs));
}

void RoleManager::RankClothListAdd(const std::string& clothID, const std::string& clothIndex) {
  // The index is the key and the garment the value: a garment can be listed many times, while
  // adding an index a second time replaces its garment.
  Store().SetJsonDataValue(StoreKeyLocal::RankClothList(), clothIndex, clothID);
}

void RoleManager::RankClothListRemove(const std::string& clothIndex) {
  // Drops the listing only; ClearSaveData deletes the photo that belongs to it.
  Store().RemoveJsonDataValue(StoreKeyLocal::RankClothList(), clothIndex);
}

Json RoleManager::GetClothSubList(ClothSubType type) const {
  return Store().GetJsonData(ClothSubListKey(type));
}

std::optional<std::string> RoleManager::GetClothSubID(ClothSubType type,
                                                      const std::string& clothIndex) const {
  // The default is nullopt, so a design without a piece of this type can be told from one whose ID
  // is empty.
  return Store().GetJsonDataValue(ClothSubListKey(type), clothIndex, std::nullopt);
}

void RoleManager::SaveClothSubList(ClothSubType type, Json pieces) {
  Store().SetJsonData(ClothSubListKey(type), std::move(pieces));
}

void RoleManager::ClothSubListAdd(ClothSubType type, const std::string& subID,
                                  const std::string& clothIndex, bool noCall) {
  Store().SetJsonDataValue(ClothSubListKey(type), clothIndex, subID, noCall);
}

void RoleManager::ClothSubListRemove(ClothSubType type, const std::string& clothIndex,
                                     bool noCall) {
  // The pictures of the piece's parts are stored apart from this list and are not touched here.
  Store().RemoveJsonDataValue(ClothSubListKey(type), clothIndex, noCall);
}

std::string RoleManager::GetClothDataKey(const std::string& clothID, const std::string& clothIndex,
                                         ClothDataType type) {
  // Garment "12" in design "7" has its photo under "ClothIcon_12_7". The key serves both as the
  // name of a stored picture and for the values in ClothDataList, so a change of format would cut
  // off both.
  return fmt::format("{}_{}_{}", engine::EnumName(type), clothID, clothIndex);
}

int RoleManager::GetClothDataV(const std::string& clothID, const std::string& clothIndex,
                               ClothDataType type, int def) const {
  const std::string key = GetClothDataKey(clothID, clothIndex, type);
  // The raw value is read without `def`, which comes in only when ValueOr turns the value into an
  // int.
  return ValueOr(key, GetClothDataByKey(key), def);
}

void RoleManager::SetClothDataV(const std::string& clothID, const std::string& clothIndex,
                                ClothDataType type, Json v, bool noCall) {
  const std::string key = GetClothDataKey(clothID, clothIndex, type);
  // A null `v` is not stored as null: the key's own text takes its place, so the entry exists
  // afterwards in any case.
  SetClothDataByKey(key, v.is_null() ? Json(key) : std::move(v), noCall);
}

void RoleManager::AddClothDataV(const std::string& clothID, const std::string& clothIndex,
                                ClothDataType type, int add, bool noCall) {
  // Added as doubles, because two ints could overflow: 2147483647 + 5 has to reach SaturatedInt as
  // 2147483652. A value not yet stored counts as the default of GetClothDataV.
  const double sum = double(GetClothDataV(clothID, clothIndex, type)) + add;
  SetClothDataV(clothID, clothIndex, type, SaturatedInt(sum), noCall);
}

void RoleManager::RemoveClothDataV(const std::string& clothID, const std::string& clothIndex,
                                   ClothDataType type, bool noCall) {
  RemoveClothDataByKey(GetClothDataKey(clothID, clothIndex, type), noCall);
}

Json RoleManager::GetClothDataList() const {
  return Store().GetJsonData(StoreKeyLocal::ClothDataList());
}

void RoleManager::SaveClothDataList(Json values) {
  // Replaces all values of all designs at once; SetClothDataByKey changes a single one and leaves
  // the rest.
  Store().SetJsonData(StoreKeyLocal::ClothDataList(), std::move(values));
}

Json RoleManager::GetClothDataByKey(const std::string& key, Json def) const {
  return Store().GetJsonDataValue(StoreKeyLocal::ClothDataList(), key, std::move(def));
}

void RoleManager::SetClothDataByKey(const std::string& key, Json value, bool noCall) {
  Store().SetJsonDataValue(StoreKeyLocal::ClothDataList(), key, std::move(value), noCall);
}

void RoleManager::RemoveClothDataByKey(const std::string& key, bool noCall) {
  Store().RemoveJsonDataValue(StoreKeyLocal::ClothDataList(), key, noCall);
}

Json RoleManager::GetRankDataByKey(const std::string& key, Json def) const {
  // Ranking values sit under the key RankData, apart from the values of designs, so
  // SaveClothDataList does not replace them.
  return Store().GetJsonDataValue(StoreKeyLocal::RankData, key, std::move(def));
}

void RoleManager::SetRankDataByKey(const std::string& key, Json value, bool noCall) {
  Store().SetJsonDataValue(StoreKeyLocal::RankData, key, std::move(value), noCall);
}
