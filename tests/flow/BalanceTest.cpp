#include "core/config/GameSetting.h"
#include "dressup/garment/ClothManager.h"
#include "engine/base/Random.h"
#include "flow/FlowFixture.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/items/PriceManager.h"
#include "flow/levels/GameDayManager.h"
#include "flow/levels/LevelManager.h"

namespace {

using testing::Contains;

/// Plays the shipped tables as a newcomer who follows every client, buys only what they ask for and
/// never watches an advert. The parameters are the cohort and a seed.
class BalanceTest : public FlowFixture,
                    public testing::WithParamInterface<std::tuple<const char*, int>> {
 protected:
  static std::vector<ModeType> OpenModes() {
    const GameModeManager& modes = *Get<GameModeManager>();
    std::vector<ModeType> open;
    for (const auto& [mode, name] : engine::EnumMembers<ModeType>()) {
      if (mode <= ModeType::Demo) continue;
      const bool reached =
          modes.IsSceneMode(mode)
              ? Get<RoleManager>()->GetAllStar() >= modes.GetModeV(name, "ModeUnlockStar")
              : Get<GameDayManager>()->GetNowDayI() >= modes.GetModeV(name, "ModeUnlockDay");
      if (reached) open.push_back(mode);
    }
    return open;
  }

  static void SkipFreeHandClients() {
    while (Get<RequireManager>()->RequireData->ClientType == RequireType::Nothing) {
      ASSERT_GT(Get<LevelManager>()->GetNowLevelI(), GameSetting::Ins()->HideCancleBtnLevel);
      Get<RequireManager>()->Ready();
    }
  }

  static void PickTheIntendedLook() {
    RequireManager& wishes = *Get<RequireManager>();
    if (wishes.RequireData->ClientType == RequireType::Vip) {
      ItemIDs garments = Get<ItemGroupManager>()->GetModeItemIDList(ItemGroupType::Cloth);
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

  static void Use(ItemGroupType family, const std::string& id) {
    SCOPED_TRACE("item " + id);
    ItemManager& items = *Get<ItemManager>();
    if (family == ItemGroupType::Cloth) {
      EXPECT_THAT(Get<ItemGroupManager>()->GetModeItemIDList(family), Contains(id));
    } else {
      const StepType step = family == ItemGroupType::Buff ? StepType::Buff : StepType::Paint;
      EXPECT_THAT(Get<StepManager>()->GetStepData(step)->SubDataList,
                  Contains(testing::Field(&StepSubData::StepSubType,
                                          items.GetItemData(family, id)->StepSubType)));
      if (!items.IsUnlock(family, id)) items.TypUnlockItem(family, id, false);
    }
    EXPECT_TRUE(items.IsUnlock(family, id));
    Get<RequireManager>()->FinishedRequire(family, id, true, true);
  }

  static int OpenGarmentsAndModes() {
    return int(OpenModes().size() -
               Get<ItemManager>()->GetLockItemList(ItemGroupType::Cloth).size());
  }
};

TEST_P(BalanceTest, FortyLevelsEachAllowThreeStarsAndKeepBringingSomethingNew) {
  const auto [cohort, seed] = GetParam();
  PrepareSave({{"RoleGroup", cohort}});
  Boot();
  // Lets the saved group stand in for a cohort, without the developers' panel.
  GameSetting::Ins()->GM = true;
  engine::Random::Seed(seed);
  RequireManager& wishes = *Get<RequireManager>();
  GameModeManager& modes = *Get<GameModeManager>();

  std::vector<int> open{OpenGarmentsAndModes()};
  for (int level = 1; level <= 40; ++level) {
    ASSERT_NO_FATAL_FAILURE(SkipFreeHandClients());
    const std::vector<ModeType> choice = OpenModes();
    // The first seed keeps to the first craft, which so reaches its dearest wishes soonest.
    modes.ChangeMode(choice[seed == 1 ? 0 : engine::Random::Int(0, int(choice.size()))]);
    if (modes.IsSceneMode()) PickTheIntendedLook();
    SCOPED_TRACE(fmt::format("level {}, wish {}", level, wishes.RequireData->ID));
    for (const auto& [family, ids] : wishes.RequireData->IDList) {
      for (const std::string& id : ids) Use(family, id);
    }
    wishes.Statistics();
    EXPECT_EQ(wishes.GetRequireStar(), 3);
    Get<LevelManager>()->Statistics();
    Get<RoleManager>()->AddGold(wishes.GetRequireTotalGold());
    modes.GameOverEvent();
    Frames();

    open.push_back(OpenGarmentsAndModes());
    EXPECT_TRUE(level < 2 || open[level] > open[level - 2]);
    EXPECT_TRUE(level < 24 || OpenModes().size() == 9);
  }

  for (const ItemBaseData* item : Get<ItemManager>()->GetAllLockItemList({})) {
    EXPECT_EQ(Get<PriceManager>()->GetPaymentType(item->PriceID), PaymentType::Gold) << item->ID;
  }
  EXPECT_EQ(Get<PriceManager>()->GetPrice("Wardrobe1"), cohort == std::string("AB3") ? 450 : 300);
}

INSTANTIATE_TEST_SUITE_P(, BalanceTest,
                         testing::Combine(testing::Values("Default", "AB3"), testing::Range(1, 4)));

}  // namespace
