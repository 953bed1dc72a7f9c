/*
 * Covers saved and temporary player data, the announcements that go with them, and entities with
 * their properties. Calling `Start` again builds new managers over the same data folder, so what
 * is read afterwards has come from the disk. Tests therefore fetch their managers anew after each
 * restart. The fixture demands an empty log at the end, so a test that provokes messages has to
 * take them.
 */
#include <climits>

#include "core/PlayerDataFixture.h"
#include "engine/base/Color.h"

namespace {

using engine::Json;
using testing::ElementsAre;

using PlayerDataTest = PlayerDataFixture;

/// Writes down the value of every announcement that it hears.
struct Listener : engine::Tracked {
  void Hear(Entity*, const PropValue& value) { heard.push_back(value.AsJson().dump()); }
  CustomCallBackDelelage Callback() { return {this, &Listener::Hear}; }

  std::vector<std::string> heard;
};

TEST_F(PlayerDataTest, AnnouncesEverySetUnlessSilenced) {
  RoleData& player = Start();
  Listener listener;
  player.Bind("Gold", listener.Callback());
  // Binding the same callback again does not make it hear things twice. `firstCall` only adds an
  // immediate call with the present value, here null because no gold has been set.
  player.Bind("Gold", listener.Callback(), /*firstCall=*/true);
  player.SetGold(100);
  player.SetGold(100);
  // The silent 50 still counts: the next announcement says 151.
  SC::GetC<RoleManager>()->AddGold(50, /*nocallback=*/true);
  SC::GetC<RoleManager>()->AddGold(1);
  player.SetRoleData("Gold", nullptr);
  EXPECT_THAT(listener.heard, ElementsAre("null", "100", "100", "151", "null"));
}

/// Pays for each step as it is heard, and marks each payment in the save.
struct Cashier : engine::Tracked {
  void Pay(Entity*, const PropValue&) { SC::GetC<RoleData>()->AddGold(-10); }
  void Tip(Entity*, const PropValue&) { SC::GetC<RoleData>()->AddGold(-5); }
  void Mark(Entity*, const PropValue&) { SC::GetC<RoleData>()->AddRoleData("Payments", 1); }
};

TEST_F(PlayerDataTest, WhatListenersSaveIsOnDiskOnceTheAnnouncementEnds) {
  RoleData& player = Start();
  player.SetGold(100);
  Cashier cashier;
  player.Bind("Step", {&cashier, &Cashier::Pay});
  player.Bind("Step", {&cashier, &Cashier::Tip});
  player.Bind("Gold", {&cashier, &Cashier::Mark});
  // Step itself is temporary, but its two listeners pay 10 and 5, and each payment announces Gold,
  // which makes `Mark` save once more. The saves nested in announcements must all arrive: 100 - 15
  // = 85 gold and 2 payments.
  player.SetRoleTempData("Step", 2);
  EXPECT_EQ(Start().GetGold(), 85);
  EXPECT_EQ(Start().GetRoleData("Payments", 0), 2);
}

TEST_F(PlayerDataTest, GoldIsExactAndDoesNotWrap) {
  // A float could not hold these values: INT_MAX - 1 would be rounded up to 2147483648. Sums
  // beyond the range stop at INT_MAX, and a stored -1e30 reads as INT_MIN.
  Start().SetGold(INT_MAX - 2);
  SC::GetC<RoleManager>()->AddGold(1);
  EXPECT_EQ(Start().GetGold(), INT_MAX - 1);
  SC::GetC<RoleManager>()->AddGold(INT_MAX);
  EXPECT_EQ(Start().GetGold(), INT_MAX);
  Start().AddGold(5);
  EXPECT_EQ(Start().GetGold(), INT_MAX);
  Start().SetRoleData("Gold", -1e30);
  EXPECT_EQ(Start().GetGold(), INT_MIN);
}

TEST_F(PlayerDataTest, AValueOfTheWrongKindReadsAsItsDefault) {
  RoleData& player = Start();
  player.SetRoleData("Gold", "plenty");
  player.SetRoleData("RankData", 7);
  EXPECT_EQ(player.GetGold(), 0);
  EXPECT_TRUE(player.GetRoleData("Gold", true));
  EXPECT_EQ(player.GetRoleData("RankData", "none"), "none");
  EXPECT_EQ(SC::GetC<JsonManager>()->GetJsonDataValue("RankData", "Heart", 3), 3);
  // One message for each of the four reads above.
  EXPECT_EQ(log.Take().size(), 4u);
  // After a restart, an empty object has taken the place of the 7.
  EXPECT_EQ(Start().GetRoleData("RankData"), Json::object());
}

TEST_F(PlayerDataTest, MembersOfSavedObjectsKeepTheirOrderOverARestart) {
  Start();
  auto* objects = SC::GetC<JsonManager>();
  // Neither numeric nor alphabetical order, so a container that sorts its keys would be noticed.
  // The 1.0 comes back as a plain 1.
  for (const char* name : {"9", "10", "2"}) objects->SetJsonDataValue("List", name, 1.0);
  objects->RemoveJsonDataValue("List", "10");
  EXPECT_EQ(Start().GetRoleData("List").dump(), R"({"9":1,"2":1})");
}

TEST_F(PlayerDataTest, TemporaryTextHasThreeStatesAndTheGamesEndDropsOnlyItsOwn) {
  RoleData& player = Start();
  const auto clothID = [&] {
    // Three outcomes are told apart: a text, no text (nullopt), and never set, which gives the
    // default.
    return player.GetRoleTempData("ClothID", std::optional<std::string>("default"));
  };
  player.SetRoleTempData("ModeName", "Pub");
  player.SetRoleTempData("ClothID", "7", false, /*onceGame=*/true);
  EXPECT_EQ(clothID(), "7");
  // This set does not repeat `onceGame`, yet the value is still dropped at the game's end.
  // ModeName was never marked and stays until the restart.
  player.SetRoleTempData("ClothID", NoText());
  EXPECT_EQ(clothID(), std::nullopt);
  player.ClearOnceGameTempData();
  EXPECT_EQ(clothID(), "default");
  EXPECT_EQ(player.GetRoleTempData("ModeName", ""), "Pub");
  EXPECT_EQ(Start().GetRoleTempData("ModeName", ""), "");
}

TEST_F(PlayerDataTest, TheBusWalksItsLiveList) {
  RoleData& player = Start();
  std::string calls;
  std::function<void()> meddle;
  // Kept in a variable because `UnBind` needs the same callback again. It calls whatever `meddle`
  // holds at that moment, which lets each round change the list in the middle of a walk.
  const CustomCallBackDelelage first = [&] {
    calls += "1";
    meddle();
  };
  const auto announce = [&](std::function<void()> whileFirstRuns) {
    meddle = std::move(whileFirstRuns);
    player.UnBindAll("Key");
    player.Bind("Key", first);
    player.Bind("Key", [&] { calls += "2"; });
    player.Bind("Key", [&] { calls += "3"; });
    player.Announce("Key");
    // Hands back the calls of this round and empties the text for the next.
    return std::exchange(calls, {});
  };
  // A callback added during the walk is still reached. Removing the running one moves the rest up,
  // so 2 is skipped. Emptying the list ends the walk at once, whereas dropping all of the entity's
  // bindings lets it finish.
  EXPECT_EQ(announce([&] { player.Bind("Key", [&] { calls += "4"; }); }), "1234");
  EXPECT_EQ(announce([&] { player.UnBind("Key", first); }), "13");
  EXPECT_EQ(announce([&] { player.UnBindAll("Key"); }), "1");
  EXPECT_EQ(announce([&] { SC::GetC<BindPropManager>()->UnBindAllCustomProp(player.entity); }),
            "123");
}

TEST_F(PlayerDataTest, AnEntityAnnouncesOnlyChanges) {
  Start();
  auto* entities = SC::GetC<EntityManager>();
  Entity* piece = entities->CreateEntity(EntityType::Cloth);
  Listener listener;
  SC::GetC<BindPropManager>()->BindCustomProp(piece, "Key", listener.Callback());
  // 1.0 equals 1 and the second "a" is no change, so neither is heard. A bool is announced even
  // when it is the same. The repeated null is silent until `callAnyway` forces it out.
  for (const Json& value : Json::array({1, 1.0, "a", "a", true, true, nullptr, nullptr})) {
    entities->SetCustomProp(piece, "Key", value);
  }
  entities->SetCustomProp(piece, "Key", nullptr, /*callAnyway=*/true);
  EXPECT_THAT(listener.heard, ElementsAre("1", "\"a\"", "true", "true", "null", "null"));
}

TEST_F(PlayerDataTest, AFreedEntityIsReusedWithItsObjectsButHoldsNodesWeakly) {
  Start();
  auto* entities = SC::GetC<EntityManager>();
  Entity* piece = entities->CreateEntity(EntityType::Cloth);
  engine::Node* node = engine::Node::Create("Hanger");
  entities->SetCustomProp(piece, "IsUsed", true);
  entities->SetCustomPropGeneric(piece, "HangerNode", node);
  entities->SetEntityFree(piece);
  EXPECT_TRUE(entities->IsEntityInvalid(piece));

  // Creating a piece of the same type brings back the freed one, under its old ID. Its plain
  // properties are gone apart from the type, but the node stored with `SetCustomPropGeneric` is
  // still there.
  ASSERT_EQ(entities->CreateEntity(EntityType::Cloth), piece);
  EXPECT_EQ(entities->GetEntityByID(2), piece);
  EXPECT_EQ(piece->customProp.dump(), R"({"EntityType":17})");
  EXPECT_EQ(entities->GetCustomPropGeneric<engine::Node*>(piece, "HangerNode"), node);
  // Stored nodes are not kept alive: once destroyed, the property reads as null instead of leaving
  // a dangling pointer.
  node->DestroyNow();
  EXPECT_EQ(entities->GetCustomPropGeneric<engine::Node*>(piece, "HangerNode"), nullptr);
}

}  // namespace
