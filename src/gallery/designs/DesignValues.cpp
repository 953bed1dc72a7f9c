// RoleManager's lists and values of saved designs.
#include "core/storage/JsonManager.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"

using engine::Json;

namespace {

JsonManager& Store() { return *SC::GetC<JsonManager>(); }

std::string ClothSubListKey(ClothSubType type) {
  return StoreKeyLocal::ClothSubList + engine::EnumName(type);
}

}  // namespace

Json RoleManager::GetRankClothIDList() const {
  return Store().GetJsonData(StoreKeyLocal::RankClothList());
}

std::string RoleManager::GetRankClothIndex() {
  auto* data = SC::GetC<RoleData>();
  data->AddRoleData(StoreKeyLocal::RankClothIndex, 1);
  return std::to_string(data->GetRoleData(StoreKeyLocal::RankClothIndex, 0));
}

void RoleManager::RankClothListAdd(const std::string& clothID, const std::string& clothIndex) {
  Store().SetJsonDataValue(StoreKeyLocal::RankClothList(), clothIndex, clothID);
}

void RoleManager::RankClothListRemove(const std::string& clothIndex) {
  Store().RemoveJsonDataValue(StoreKeyLocal::RankClothList(), clothIndex);
}

Json RoleManager::GetClothSubList(ClothSubType type) const {
  return Store().GetJsonData(ClothSubListKey(type));
}

void RoleManager::ClothSubListAdd(ClothSubType type, const std::string& subID,
                                  const std::string& clothIndex, bool noCall) {
  Store().SetJsonDataValue(ClothSubListKey(type), clothIndex, subID, noCall);
}

void RoleManager::ClothSubListRemove(ClothSubType type, const std::string& clothIndex,
                                     bool noCall) {
  Store().RemoveJsonDataValue(ClothSubListKey(type), clothIndex, noCall);
}

std::string RoleManager::GetClothDataKey(const std::string& clothID, const std::string& clothIndex,
                                         ClothDataType type) {
  return fmt::format("{}_{}_{}", engine::EnumName(type), clothID, clothIndex);
}

int RoleManager::GetClothDataV(const std::string& clothID, const std::string& clothIndex,
                               ClothDataType type, int def) const {
  const std::string key = GetClothDataKey(clothID, clothIndex, type);
  return ValueOr(key, GetClothDataByKey(key), def);
}

void RoleManager::SetClothDataV(const std::string& clothID, const std::string& clothIndex,
                                ClothDataType type, Json v, bool noCall) {
  const std::string key = GetClothDataKey(clothID, clothIndex, type);
  SetClothDataByKey(key, v.is_null() ? Json(key) : std::move(v), noCall);
}

void RoleManager::AddClothDataV(const std::string& clothID, const std::string& clothIndex,
                                ClothDataType type, int add, bool noCall) {
  const double sum = double(GetClothDataV(clothID, clothIndex, type)) + add;
  SetClothDataV(clothID, clothIndex, type, SaturatedInt(sum), noCall);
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
  return Store().GetJsonDataValue(StoreKeyLocal::RankData, key, std::move(def));
}

void RoleManager::SetRankDataByKey(const std::string& key, Json value, bool noCall) {
  Store().SetJsonDataValue(StoreKeyLocal::RankData, key, std::move(value), noCall);
}
