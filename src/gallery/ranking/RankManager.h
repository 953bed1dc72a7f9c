#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/registry/Singleton.h"
#include "engine/base/Enum.h"

class AIRankData;
class RankData;

/// Entries are shared: a list that a screen holds stays valid when the ranking changes.
using RankDataList = std::vector<std::shared_ptr<RankData>>;

/// The heart tables of "RankConfig", by name.
enum class HeartType { None, AIGrow, PlayerGrow, PlayerInit };
BOOST_DESCRIBE_ENUM(HeartType, None, AIGrow, PlayerGrow, PlayerInit)

/// The local ranking: the player's designs among configured rivals, ordered by hearts.
class RankManager : public Singleton<RankManager> {
 public:
  void Init() override;

  /// The rival of that ID; an unknown one is logged and gives null.
  std::shared_ptr<AIRankData> GetData(const std::string& id);
  /// Unsorted, rivals come in table order and designs in the order of saving.
  RankDataList GetAIList(bool sortByHeart);
  RankDataList GetPlayerList(bool sortByHeart);
  /// The rivals, then the designs.
  RankDataList GetRankList(bool sortByHeart);
  /// Most hearts first; among equals, the one that came later.
  static RankDataList Sort(const RankDataList& list);

  /// The place of `data` in the sorted `rankList`. Below the places that the world ranking shows it
  /// is estimated from the gap in hearts; "999+" when the list lacks it.
  static std::string GetRankLevel(const RankData& data, const RankDataList& rankList);
  std::string GetRankLevel(const RankData& data);

  /// A draw from that table's range for `star`; 0 without such a row.
  int GetHeartByStar(HeartType type, int star) const;
  void InitPlayerStarAndHeart(const std::string& clothID, const std::string& clothIndex, int star);
  /// One step of growth on the first call of each calendar date, the very first date excepted.
  void AddHeartByDay(bool force = false);
  void AddAIHeart(const std::string& id, int count);

 private:
  engine::Json ConfigList;
  std::vector<std::shared_ptr<AIRankData>> dataConfig;
};
