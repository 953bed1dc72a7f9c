/*
 * Plays a hundred levels through the game's managers and then checks that nothing in the item
 * tables is still locked. Each level picks an open mode, fulfils the client's wish item by item,
 * buying what is missing, and banks the gold earned. That gold carries over from level to level,
 * so a price or reward out of balance shows up as an item that could not be unlocked. The random
 * generator is seeded for each run, and traces name the level, the wish and the item.
 */
#include "core/config/GameSetting.h"
#include "dressup/garment/ClothManager.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "flow/FlowFixture.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/items/PriceManager.h"
#include "flow/levels/GameDayManager.h"
#include "flow/levels/LevelManager.h"
#include "gallery/background/MapManager.h"

namespace {

using testing::Contains;

/// Plays the shipped tables as a player who follows every client, buys only what they ask for and
/// never watches an advert. Going through the managers, it gets further than the newcomer's journey
/// and tries more luck and both price lists. The parameters are the cohort and a seed.
class BalanceTest : public FlowFixture,
                    public testing::WithParamInterface<std::tuple<const char*, int>> {
 protected:
  static std::vector<ModeType> OpenModes() {
    const GameModeManager& modes = *Get<GameModeManager>();
    std::vector<ModeType> open;
    for (const auto& [mode, name] : engine::EnumMembers<ModeType>()) {
      if (mode <= ModeType::Demo) continue;
      // Scene modes open by the player's total of stars, the others by the game day. The
      // thresholds are looked up by the mode's name.
      const bool reached =
          modes.IsSceneMode(mode)
              ? Get<RoleManager>()->GetAllStar() >= modes.GetModeV(name, "ModeUnlockStar")
              : Get<GameDayManager>()->GetNowDayI() >= modes.GetModeV(name, "ModeUnlockDay");
      if (reached) open.push_back(mode);
    }
    return open;
  }

  // The assertion inside the loop ends it as soon as such a client turns up at a level no higher
  // than HideCancleBtnLevel. A fatal assertion leaves only this function, so the caller has to
  // check for it.
  static void SkipFreeHandClients() {
    while (Get<RequireManager>()->RequireData->ClientType == RequireType::Nothing) {
      ASSERT_GT(Get<LevelManager>()->GetNowLevelI(), GameSetting::Ins()->HideCancleBtnLevel);
      Get<RequireManager>()->Ready();
    }
  }

  // A Vip client's wish follows from the garment, so the garment is set before the lists are drawn
  // from it. Any other client in a scene must be of the Random type. Either way the wish that
  // results becomes the target.
  static void PickTheIntendedLook() {
    RequireManager& wishes = *Get<RequireManager>();
    if (wishes.RequireData->ClientType == RequireType::Vip) {
      ItemIDs garments = Get<ItemGroupManager>()->GetModeItemIDList(ItemGroupType::Cloth);
      // Only garments the player owns are candidates. If none were left, taking the value of the
      // empty result would throw.
      std::erase_if(garments, [](const std::string& id) {
        return !Get<ItemManager>()->IsUnlock(ItemGroupType::Cloth, id);
      });
      Get<ClothManager>()->SetClothID(RandomID(garments).value());
      wishes.GetRandomIDListByCloth();
      wishes.SetRequireID(wishes.RandomTargetRequireID());
    } else {
      ASSERT_EQ(wishes.RequireData->ClientType, RequireType::Random);
    }
    wishes.SetTargetRequireID(wishes.RequireData->ID);
  }

  // Checks that the current level really offers the item, buys it if it is locked, and then marks
  // it as done. Garments are never bought here: a locked one fails the check for being unlocked.
  static void Use(ItemGroupType family, const std::string& id) {
    SCOPED_TRACE("item " + id);
    ItemManager& items = *Get<ItemManager>();
    if (family == ItemGroupType::Cloth) {
      EXPECT_THAT(Get<ItemGroupManager>()->GetModeItemIDList(family), Contains(id));
    } else {
      // Items that are neither garments nor of the Buff family belong to the Paint step, where
      // their sub-step has to be listed.
      const StepType step = family == ItemGroupType::Buff ? StepType::Buff : StepType::Paint;
      EXPECT_THAT(Get<StepManager>()->GetStepData(step)->SubDataList,
                  Contains(testing::Field(&StepSubData::StepSubType,
                                          items.GetItemData(family, id)->StepSubType)));
      // A purchase that the gold does not cover leaves the item locked, and the expectation below
      // then reports it.
      if (!items.IsUnlock(family, id)) items.TypUnlockItem(family, id, false);
    }
    EXPECT_TRUE(items.IsUnlock(family, id));
    Get<RequireManager>()->FinishedRequire(family, id, true, true);
  }

  /// The first seed keeps to the first craft, which so reaches its dearest wishes soonest.
  void PlayForThreeStars() {
    RequireManager& wishes = *Get<RequireManager>();
    GameModeManager& modes = *Get<GameModeManager>();
    ASSERT_NO_FATAL_FAILURE(SkipFreeHandClients());
    const std::vector<ModeType> choice = OpenModes();
    // Seed 1 takes the first open mode each time; the other seeds draw one from the list.
    const bool loyal = std::get<int>(GetParam()) == 1;
    modes.ChangeMode(choice[loyal ? 0 : engine::Random::Int(0, int(choice.size()))]);
    if (modes.IsSceneMode()) PickTheIntendedLook();
    SCOPED_TRACE("wish " + wishes.RequireData->ID);
    for (const auto& [family, ids] : wishes.RequireData->IDList) {
      for (const std::string& id : ids) Use(family, id);
    }
    // The wish is tallied before its stars and gold are read, and the gold is added before the
    // level is closed.
    wishes.Statistics();
    EXPECT_EQ(wishes.GetRequireStar(), 3);
    Get<LevelManager>()->Statistics();
    Get<RoleManager>()->AddGold(wishes.GetRequireTotalGold());
    modes.GameOverEvent();
    Frames();
  }

  /// Buys what the shop has for gold, and the backgrounds.
  static void BuyTheRest() {
    ItemManager& items = *Get<ItemManager>();
    for (const ItemBaseData* item : items.GetAllLockItemList({})) {
      // Items with another kind of price are passed over. If playing has not unlocked them by now,
      // StillLocked names them.
      if (Get<PriceManager>()->GetPaymentType(item->PriceID) != PaymentType::Gold) continue;
      items.TypUnlockItem(item->ItemGroupType, item->ID, false);
    }
    MapManager& maps = *Get<MapManager>();
    for (int index = 0; index < maps.Count(); ++index) {
      const MapData& map = *maps.GetDataByIndex(index);
      if (!maps.IsUnlock(map.ID, map.PriceID)) maps.UnlockItem(map.ID, map.PriceID);
    }
  }

  /// Goes by the items' own tables, so that it also finds one that no shop lists.
  static std::vector<std::string> StillLocked() {
    std::vector<std::string> locked;
    const auto check = [&](const std::string& table, const auto& isOpen) {
      // A file or list that is missing throws here, so an absent table cannot pass as one with
      // nothing locked.
      const Json rows =
          Json::parse(engine::ReadFile(BakedAssets() / "Config" / (table + ".json")).value())
              .at("all");
      for (const Json& row : rows) {
        if (!isOpen(row, RowText(row, "ID"))) locked.push_back(table + " " + RowText(row, "ID"));
      }
    };
    ItemManager& items = *Get<ItemManager>();
    // Each predicate gets the whole row as well as its ID, since some tables need a second column
    // to tell whether an item is open.
    check("ClothConfig", [&](const Json&, const std::string& id) {
      return items.IsUnlock(ItemGroupType::Cloth, id);
    });
    check("LaceConfig", [&](const Json&, const std::string& id) {
      return items.IsUnlock(ItemGroupType::Buff, id);
    });
    // This table mixes several families, so each row's StepSubType is converted to the item group.
    // That needs the two enums to agree on these values.
    check("BrushConfig", [&](const Json& row, const std::string& id) {
      return items.IsUnlock(ItemGroupType(RowInt(row, {"BrushConfig", "StepSubType"})), id);
    });
    // Whether a background is open depends on its price as well as its ID.
    check("MapConfig", [](const Json& row, const std::string& id) {
      return Get<MapManager>()->IsUnlock(id, RowText(row, "PriceID"));
    });
    return locked;
  }
};

TEST_P(BalanceTest, EveryLevelAllowsThreeStarsAndTheirGoldBuysEverythingInTheEnd) {
  constexpr int kLevelsToOwnEverything = 100;
  const auto [cohort, seed] = GetParam();
  // The save has to be written before Boot, which loads it.
  PrepareSave({{"RoleGroup", cohort}});
  Boot();
  // Lets the saved group stand in for a cohort, without the developers' panel.
  GameSetting::Ins()->GM = true;
  // Confirms which price list is in force before playing: 450 for AB3 and 300 otherwise. The
  // string makes this a comparison of text instead of pointers.
  ASSERT_EQ(Get<PriceManager>()->GetPrice("Wardrobe1"), cohort == std::string("AB3") ? 450 : 300);
  // The test runner's own seed moves the whole set: with a flag of 3, seed 2 becomes 32. Seeds 1
  // to 3 stay distinct because the step is 10.
  engine::Random::Seed(seed + 10 * GTEST_FLAG_GET(random_seed));

  for (int level = 1; level <= kLevelsToOwnEverything; ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    // Stops at the first level that breaks off, since later ones would start from a half-finished
    // state.
    ASSERT_NO_FATAL_FAILURE(PlayForThreeStars());
  }
  BuyTheRest();
  EXPECT_THAT(StillLocked(), testing::IsEmpty());
}

// Two cohorts with seeds 1, 2 and 3 make six runs, as the end of the range is excluded.
INSTANTIATE_TEST_SUITE_P(, BalanceTest,
                         testing::Combine(testing::Values("Default", "AB3"), testing::Range(1, 4)));

}  // namespace
