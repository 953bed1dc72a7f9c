/*
 * Draws a row from one of the game's tables, damages it, builds the matching records from it and
 * then feeds its texts to the parsing helpers. `kTables` ties each table to its reader, and the
 * rows are loaded once before the loop. A started session stays alive throughout, since the
 * records depend on the running game.
 */
#include "core/helpers/Helper.h"
#include "core/helpers/TextHelper.h"
#include "dressup/catalogue/BuffData.h"
#include "dressup/catalogue/ClothData.h"
#include "dressup/catalogue/ClothSplitData.h"
#include "dressup/catalogue/LaceData.h"
#include "dressup/character/PlayerData.h"
#include "engine/base/Files.h"
#include "flow/items/PriceData.h"
#include "flow/levels/LevelData.h"
#include "flow/require/RequireData.h"
#include "flow/require/RequireGroupData.h"
#include "flow/steps/StepGroupData.h"
#include "fuzz/Campaign.h"
#include "fuzz/Mutation.h"
#include "fuzz/Session.h"
#include "fuzz/Targets.h"
#include "gallery/background/MapData.h"
#include "gallery/ranking/AIRankData.h"
#include "paint/brushes/BrushData.h"

using engine::Json;

namespace {

// Makes one temporary of each record type from the same row, left to right, by folding over the
// comma. The cast drops the record and keeps an overloaded comma operator out of the fold.
template <class... Records>
void Build(const Json& row) {
  (static_cast<void>(Records(row)), ...);
}

// The group gets a further call because construction alone would not reach its refresh of the IDs.
void BuildRequirements(const Json& row) {
  Build<RequireData>(row);
  RequireGroupData(row).RefreshRequireID();
}

// Plain function pointers suffice, as `Build` with its record types filled in is an ordinary
// function.
struct Table {
  const char* name;
  void (*read)(const Json& row);
};

constexpr Table kTables[] = {{"BrushConfig", Build<BrushData, BrushGroupData>},
                             {"BuffConfig", Build<BuffData>},
                             {"ClothConfig", Build<ClothData>},
                             {"ClothSplitConfig", Build<ClothSplitData>},
                             {"LaceConfig", Build<LaceData>},
                             {"LevelConfig", Build<LevelData>},
                             {"MapConfig", Build<MapData>},
                             {"PlayerConfig", Build<PlayerData, PlayerGroupData>},
                             {"PriceConfig", Build<PriceData>},
                             {"RankConfig", Build<AIRankData>},
                             {"RequireConfig", BuildRequirements},
                             {"StepConfig", Build<StepGroupData>}};

/// Of all the table's sheets.
std::vector<Json> RowsOf(const std::filesystem::path& assets, const std::string& table) {
  std::vector<Json> rows;
  const Json sheets = Json::parse(engine::ReadFile(assets / "Config" / (table + ".json")).value());
  for (const Json& sheet : sheets) {
    std::copy_if(sheet.begin(), sheet.end(), std::back_inserter(rows),
                 [](const Json& row) { return row.is_object(); });
  }
  // A table without rows would leave the campaign nothing to draw from, so it stops here and not
  // in the middle of a run.
  engine::Require(!rows.empty(), table + " has no rows");
  return rows;
}

// The results are dropped on purpose: a text may mean nothing to most of these helpers, and they
// still have to return from it.
void ParseInEveryWay(const std::string& text) {
  Helper::ListString(text);
  Helper::RandomIntBothByStr(text);
  Helper::GetRandomWeightIndex(WeightData(text, ';'));
  Helper::TryToItemGroupType(text);
  TextHelper::GetColorFromStr(text).To32();
  TextHelper::TryToLong(text, 0);
  TextHelper::GetVec3FromStr(text);
  TextHelper::GetVecListFromStr(text);
  TextHelper::StrToArrayOpposite(text);
  TextHelper::GetTrim(text, "(", ")");
  TextHelper::Format(text, {"one", "two"});
  engine::Color::Parse(text);
  engine::Calendar::ParseDate(text);
}

}  // namespace

void FuzzTableText(Campaign& campaign) {
  Dice& dice = campaign.dice;
  // Records look each other up, and their pictures and messages.
  Session session(campaign);
  session.Start();
  std::map<std::string, std::vector<Json>> rows;
  for (const Table& table : kTables) {
    rows[table.name] = RowsOf(session.options.assetFolder, table.name);
  }

  while (campaign.Next()) {
    const Table& table = dice.Among(kTables);
    // A copy, so that damage does not pile up in `rows` and later runs start from the table's own
    // values.
    Json row = dice.Among(rows[table.name]);
    for (int n = dice.Between(1, 3); n > 0; --n) {
      campaign.Note(fmt::format("{} row with {}", table.name, MutateValue(row, dice)));
    }
    table.read(row);
    for (const Json& cell : row) {
      // Walking an object gives its values and not its keys, so column names are not parsed, and
      // numbers are passed over.
      if (cell.is_string()) ParseInEveryWay(cell);
    }
    // Takes out what this run logged without judging it, as damaged rows may well cause
    // complaints.
    session.log.Take();
  }
}
