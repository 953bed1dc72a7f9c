/*
 * Checks how items are priced, bought, featured, drawn at random and pooled. Tables and saves are
 * put in place before Boot, since the managers are used only after it. Several tests then read the
 * save or boot again, to tell what was stored from what is merely held in memory.
 */
#include <set>

#include "engine/base/Files.h"
#include "engine/scene/Node.h"
#include "flow/FlowFixture.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/items/PriceManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ItemGroupType;

class ItemsTest : public FlowFixture {};

TEST_F(ItemsTest, EachKindOfPriceAsksForItsOwnCurrencyAndOnlyGoldIsTaken) {
  // The extra rows join the shipped ones, so shipped prices such as Day2 can be tried beside new
  // ones that sit exactly on a limit.
  ReplaceTable("PriceConfig", [] {
    Json table = Json::parse(engine::ReadFile(BakedAssets() / "Config/PriceConfig.json").value());
    for (const Json& row : Json::parse(R"([{"ID": "G100", "PaymentType": 3, "Price": 100},
        {"ID": "G101", "PaymentType": 3, "Price": 101}, {"ID": "L5", "PaymentType": 5, "Price": 5},
        {"ID": "L6", "PaymentType": 5, "Price": 6}])")) {
      table["all"].push_back(row);
    }
    return table;
  }());
  struct Case {
    std::string price;
    std::optional<bool> answer;
    int goldLeft;
  };
  // These counters hold what is already finished: GameDay 1 means the second day and DemoLevel 4
  // the fifth level. Day2 and L5 are therefore met, Day3 and L6 are not.
  PrepareSave({{"Gold", 100}, {"GameDay", 1}, {"DemoLevel", 4}});
  Boot();
  // G100 comes last because it spends the whole 100; G101, one more than the player has, must fail
  // before it and take nothing.
  for (const auto& [price, answer, goldLeft] : {Case{"Free", true, 100},
                                                {"Day2", true, 100},
                                                {"Day3", false, 100},
                                                {"L5", true, 100},
                                                {"L6", false, 100},
                                                {"ADRewardPriceID", std::nullopt, 100},
                                                {"", false, 100},
                                                {"G101", false, 100},
                                                {"G100", true, 0}}) {
    SCOPED_TRACE(price);
    // Stays empty if the callback has not run, which is what the advert price expects and is
    // different from a refusal.
    std::optional<bool> answered;
    Get<PriceManager>()->TypUnlockItem("Thing" + price, price, [&](bool ok) { answered = ok; });
    EXPECT_EQ(answered, answer);
    EXPECT_EQ(ReadSave().value("Thing" + price, false), answer.value_or(false));
    EXPECT_EQ(Gold(), goldLeft);
  }
  // An unknown price counts as affordable but leaves a line in the log.
  EXPECT_TRUE(Get<PriceManager>()->EnoughPay("Missing"));
  EXPECT_THAT(TakeLog(), ElementsAre("ShopItemID Erro:Missing"));
}

TEST_F(ItemsTest, ABoughtItemIsPaidOnceIsNewAndStopsBeingFeatured) {
  PrepareSave({{"Gold", 100}, {"10-HotItemID", "13"}});
  Boot();
  ItemManager& items = *Get<ItemManager>();
  ASSERT_TRUE(items.GetItemData(Color, "13")->Lock());
  std::vector<bool> answers;
  for (const char* id : {"13", "14"}) {
    items.TypUnlockItem(Color, id, true, [&](bool ok) { answers.push_back(ok); });
  }
  // Item 13 costs 60 of the 100 gold, and the 40 left do not pay for 14.
  EXPECT_THAT(answers, ElementsAre(true, false));

  // Booting again reads the state back from the save, so the checks below cover what was stored.
  Boot();
  EXPECT_EQ(Gold(), 40);
  EXPECT_FALSE(Get<ItemManager>()->GetItemData(Color, "13")->Lock());
  EXPECT_TRUE(Get<ItemManager>()->IsNew(Color, "13"));
  EXPECT_FALSE(Get<ItemManager>()->IsUnlock(Color, "14"));
  // A new featured item has taken the place of 13, and it must be one that is still locked.
  EXPECT_FALSE(Get<ItemManager>()->IsUnlock(Color, Get<ItemManager>()->GetHotID(Color)));
}

TEST_F(ItemsTest, TheSecondDayRewardIsNeverFeatured) {
  Boot();
  // The list passed in names the items to leave out, so everything but 224 is unlocked.
  for (const ItemBaseData* item : Get<ItemManager>()->GetLockItemList(ReplaceImage, {"224"})) {
    Get<ItemManager>()->UnlockItem(ReplaceImage, item->ID, false);
  }
  // The text "Null" stands for no featured item; 224 is still locked and is offered as a reward
  // instead.
  EXPECT_EQ(Get<ItemManager>()->GetHotID(ReplaceImage), "Null");
  EXPECT_EQ(Get<ItemManager>()->GetFirstReward({ReplaceImage})->ID, "224");
}

TEST_F(ItemsTest, WithAllFreeNothingIsLockedAndNothingIsSavedAsUnlocked) {
  Set("AllFree", "true");
  Boot();
  EXPECT_THAT(Get<ItemManager>()->GetAllLockItemList({}), IsEmpty());
  EXPECT_FALSE(ReadSave().contains("UnlockItemColor24"));
}

TEST_F(ItemsTest, ADrawnGroupsWeightPassesToTheNextGroup) {
  // Each group holds a single item, so a drawn item tells which group it came from.
  ReplaceTable("ItemGroupConfig", Json::parse(R"({"Color": [
      {"ID": "a", "Weight": 1, "IDList": "1"}, {"ID": "b", "Weight": 1, "IDList": "2"},
      {"ID": "c", "Weight": 1, "IDList": "3"}]})"));
  Boot();
  std::set<std::string> pairs;
  for (int i = 0; i < 200; ++i) {
    const ItemIDs drawn = Get<ItemGroupManager>()->RandomSameGroupIDList(Color, 2);
    pairs.insert(drawn.at(0) + drawn.at(1));
  }
  // 13 is the one pair missing. Once a is drawn, its weight of 1 falls to b, which then holds both
  // of the 2 left and gives c no chance. After b or c, either of the others can follow. The set
  // sorts the pairs, so their order is fixed.
  EXPECT_THAT(pairs, ElementsAre("12", "21", "23", "31", "32"));
  // Asking for as many items as there are gives them in table order, and a family without groups
  // gives an empty list.
  EXPECT_THAT(Get<ItemGroupManager>()->RandomSameGroupIDList(Color, 3), ElementsAre("1", "2", "3"));
  EXPECT_THAT(Get<ItemGroupManager>()->RandomSameGroupIDList(Image, 1), IsEmpty());
}

TEST_F(ItemsTest, ClearingAListPoolsItsObjectsExceptTheOneToKeep) {
  Boot();
  ItemManager& items = *Get<ItemManager>();
  for (int i = 0; i < 2; ++i) items.CreateItem("Lace_1", "Shelf");
  const auto made = items.GetItemList("Shelf");
  ASSERT_EQ(made.size(), 2u);
  // The object to keep is already in the list and must not appear twice.
  items.AddItemList("Shelf", made[1], /*single=*/true);
  EXPECT_THAT(items.GetItemList("Shelf"), ElementsAre(made[1]));
  // Removed objects are switched off, not destroyed, so these pointers can still be read.
  EXPECT_FALSE(made[0]->IsActive());
  EXPECT_TRUE(made[1]->IsActive());

  items.ClearAll();
  EXPECT_THAT(items.GetItemList("Shelf"), IsEmpty());
  EXPECT_FALSE(made[1]->IsActive());
}

}  // namespace
