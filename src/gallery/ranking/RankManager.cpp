/*
 * Builds the ranking on request and keeps no sorted list. Rivals are created once from the table
 * and shared by all lists, while designs are wrapped anew on each call; both read their hearts
 * from the save, so a fresh list is always current. Hearts enter through InitPlayerStarAndHeart,
 * the daily growth and AddAIHeart, and a list fetched earlier keeps its old order until it is
 * asked for again.
 */
#include "gallery/ranking/RankManager.h"

#include <algorithm>

#include "core/config/GameSetting.h"
#include "core/helpers/Helper.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "engine/base/Calendar.h"
#include "gallery/ranking/AIRankData.h"
#include "gallery/ranking/PlayerRankData.h"

using engine::Json;

void RankManager::Init() {
  LoadTable("Config\\RankConfig", {this, [this](const Json& table) { ConfigList = table; }});
}

// Creates a rival the first time its ID is asked for and returns that same object from then on.
std::shared_ptr<AIRankData> RankManager::GetData(const std::string& id) {
  for (const auto& rival : dataConfig) {
    if (rival->ID == id) return rival;
  }
  if (const Json* row = FindRow(config, id)) {
    return dataConfig.emplace_back(std::make_shared<AIRankData>(*row));
  }
  engine::LogError("RankID Erro:{}", id);
  return nullptr;
}

RankDataList RankManager::GetAIList(bool sortByHeart) {
  RankDataList list;
  for (const Json& row : config) {
    if (auto rival = GetData(RowText(row, "ID"))) list.push_back(std::move(rival));
  }
  return sortByHeart ? Sort(list) : list;
}

RankDataList RankManager::GetPlayerList(bool sortByHeart) {
  const Json designs = SC::GetC<RoleManager>()->GetRankClothIDList();
  RankDataList list;
  for (const auto& [index, clothID] : designs.items()) {
    list.push_back(std::make_shared<PlayerRankData>(ValueOr(index, clothID, ""), index));
  }
  return sortByHeart ? Sort(list) : list;
}

RankDataList RankManager::GetRankList(bool sortByHeart) {
  RankDataList list = GetAIList(false);
  std::ranges::move(GetPlayerList(false), std::back_inserter(list));
  return sortByHeart ? Sort(list) : list;
}

RankDataList RankManager::Sort(const RankDataList& list) {
  // Hearts are looked up in the save, so each entry is asked once.
  std::vector<std::pair<int, size_t>> order;
  // Sorting pairs downwards makes the index settle ties: hearts 5, 9, 9 come out as indices 2, 1,
  // 0. In the joined list, where designs follow the rivals, a design thus stands above a rival
  // with equal hearts.
  for (size_t i = 0; i < list.size(); ++i) order.emplace_back(list[i]->Heart(), i);
  std::ranges::sort(order, std::greater());

  RankDataList sorted;
  for (const auto& [hearts, i] : order) sorted.push_back(list[i]);
  return sorted;
}

std::string RankManager::GetRankLevel(const RankData& data, const RankDataList& rankList) {
  int position = int(rankList.size()) - 1;
  while (position >= 0 && rankList[position]->ID != data.ID) --position;
  if (position < 0) return "999+";

  // At least 1, so that the index of the last shown place below cannot become negative.
  const int shown = std::max(GameSetting::Ins()->WorldRankCount, 1);
  if (position < shown) return std::to_string(position + 1);
  // With 100 places shown, the last of them at 500 hearts and this entry at 480, the gap of 20
  // gives "120". Equal hearts give "100". The subtraction is done in 64 bits so that it cannot
  // overflow.
  const int64_t gap = int64_t(rankList[shown - 1]->Heart()) - rankList[position]->Heart();
  return std::to_string(shown + gap);
}

std::string RankManager::GetRankLevel(const RankData& data) {
  // Builds and sorts the whole ranking for one answer; with several entries to place, pass a list
  // to the other overload.
  return GetRankLevel(data, GetRankList(true));
}

// The first row with a matching star decides.
int RankManager::GetHeartByStar(HeartType type, int star) const {
  for (const Json& row : MemberOf(ConfigList, engine::EnumName(type))) {
    if (RowInt(row, {"RankConfig", "Star"}) == star)
      return Helper::RandomIntBothByStr(RowText(row, "Heart"));
  }
  return 0;
}

void RankManager::InitPlayerStarAndHeart(const std::string& clothID, const std::string& clothIndex,
                                         int star) {
  PlayerRankData design(clothID, clothIndex);
  design.SetStar(star);
  // The range depends on the star, and the hearts of an earlier design under the same key are
  // overwritten.
  design.SetHeart(GetHeartByStar(HeartType::PlayerInit, star));
}

void RankManager::AddHeartByDay(bool force) {
  auto* data = SC::GetC<RoleData>();
  const std::string today = engine::Calendar::TodayText();
  data->InitRoleData(StoreKeyLocal::LastStartGameTime, today);
  // On the very first run the date stored just above is today's, so nothing grows; `force` passes
  // over this check.
  if (!force && data->GetRoleData(StoreKeyLocal::LastStartGameTime, "") == today) return;

  data->SetRoleData(StoreKeyLocal::LastStartGameTime, today);
  // All designs grow in one write of the save, or hundreds of them would hold up the start.
  auto* store = SC::GetC<RoleManager>();
  Json values = store->GetClothDataList();
  for (const auto& design : GetPlayerList(false)) {
    // HeartPlus reads the save, which stays unchanged during the loop, and the sum goes into the
    // copy that is written back as a whole.
    values[RoleManager::GetClothDataKey(design->ClothID, design->ClothIndex,
                                        ClothDataType::Heart)] =
        design->HeartPlus(GetHeartByStar(HeartType::PlayerGrow, design->Star()));
  }
  store->SaveClothDataList(std::move(values));
  // Rivals gain one heart whatever their stars, each through its own write.
  for (const auto& rival : GetAIList(false)) rival->AddHeart(1);
}

void RankManager::AddAIHeart(const std::string& id, int count) {
  if (const auto rival = GetData(id)) rival->AddHeart(count);
}
