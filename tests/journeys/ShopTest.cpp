/*
 * Buys in the shop as a player would and checks prices, saved gold and the state of the items.
 * OpenShop starts from the start screen and picks a tab, and TapBlush builds on it to tap one
 * colour of known price, so the gold put in the save decides whether the purchase succeeds. A
 * purchase takes effect only after a while, hence the waits before gold is read.
 */
#include <gtest/gtest.h>

#include "support/Journey.h"
#include "support/LevelPlay.h"

namespace {

// The order is that of the tab buttons, because OpenShop uses the value as an index: Colours
// becomes "BtnItem(Clone)[1]".
enum Tab { Patterns, Colours, Stamps, Glitter, Extras, Outfits };

/// The first colour that costs gold: colour 13, at 60.
const std::string kBlush = "GroupItem(Clone)Color/Scroll View/Viewport/Content/Item(Clone)[12]";

void OpenShop(Journey& game, Tab tab) {
  game.Tap("StartGUI/Btn/ShopGUIBtn");
  game.Until("ShopGUI");
  game.Wait(0.5f);
  const std::string button = "BtnItem(Clone)[" + std::to_string(tab) + "]/NoChoose";
  // The tab that is already chosen has no active NoChoose part to tap.
  if (game.Active(button)) game.Tap(button);
  game.Wait(0.5f);
}

void TapBlush(Journey& game) {
  OpenShop(game, Colours);
  const engine::Vec2 middle = game.Node("ShopGUI/Group/GroupParent").at;
  // The item lies too low to be tapped at first. The list is dragged slowly and given a second to
  // rest, so that the tap hits the right cell.
  game.Drag(middle, middle + engine::Vec2(0, 150), 1);
  game.Wait(1);
  game.Tap(kBlush + "/Lock");
}

TEST(Shop, AnItemBoughtIsNewInItsPicker) {
  Journey game;
  game.PrepareSave({{"Gold", 100}});
  TapBlush(game);
  game.Wait(4);
  EXPECT_EQ(game.Text("ShopGUI/Info/Gold/Text"), "40");
  EXPECT_TRUE(game.Active(kBlush + "/Unlock"));
  game.Restart();

  LevelPlay play(game);
  play.Begin();
  play.ChooseGarment();
  // Held in a variable because the iterator found below points into it. The cell serves only for
  // its height, along which the swipes go.
  const auto inView = game.Targets("PaintGroup");
  const auto cell =
      std::ranges::find_if(inView, [](auto& c) { return c.path.ends_with("/Unlock"); });
  ASSERT_NE(cell, inView.end());
  const auto newMarks = [&] {
    return std::ranges::count_if(game.Targets("PaintGroup"),
                                 [&](auto& target) { return game.Active(target.path + "/New"); });
  };
  // The new item may be outside the visible part of the picker, so the row is swiped left until
  // its mark shows, six times at the most.
  for (int swipe = 0; swipe < 6 && newMarks() == 0; ++swipe) {
    game.Drag({600, cell->at.y}, {250, cell->at.y}, 1);
    game.Wait(1);
  }
  EXPECT_EQ(newMarks(), 1);
  EXPECT_EQ(game.Saved("Gold"), 40);
}

TEST(Shop, ShortOfGoldLeadsToTheAdvertOffer) {
  Journey game;
  // One short of the price of 60, the nearest case that must still be refused.
  game.PrepareSave({{"Gold", 59}});
  TapBlush(game);
  game.Until("ADRewardGUI");
  EXPECT_EQ(game.Saved("Gold"), 59);
  EXPECT_TRUE(game.Active(kBlush + "/Lock"));
}

TEST(Shop, CohortsOneAndThreePayTheHighPrices) {
  for (const auto& [cohort, price] : std::map<std::string, std::string>{
           {"AB1", "90"}, {"AB2", "60"}, {"AB3", "90"}, {"AB3-DiyHighPrice", "90"}}) {
    // Only the cohort AB2 sees the low price here.
    Journey game({.set = {"ABTestSDK=BrindleABTestSDK", "Cohort=" + cohort}});
    OpenShop(game, Colours);
    EXPECT_EQ(game.Text(kBlush + "/Lock/GoldPrice/Text"), price) << cohort;
  }
}

TEST(Shop, TheFeaturedSlotSellsAFamilyOutAndTheAdvertSlotStaysEmpty) {
  Journey game;
  game.PrepareSave({{"Gold", 5000}});
  OpenShop(game, Glitter);
  const std::string slot = "HotItem(Clone)Particle";
  int gold = 5000;
  for (int bought = 0; bought < 10 && game.Active(slot + "/Lock"); ++bought) {
    // The price is read before the tap, because the slot offers another item once this one is
    // sold. The limit of 10 ends the loop if the slot never sells out.
    gold -= std::stoi(game.Text(slot + "/Lock/GoldPrice/Text"));
    game.Tap(slot + "/Lock");
    game.Wait(4);
    EXPECT_EQ(game.Saved("Gold"), gold);
  }
  EXPECT_TRUE(game.Active(slot + "/None"));
  EXPECT_TRUE(game.Active("RandomItem(Clone)Particle/None"));
  EXPECT_TRUE(game.Targets("/Lock").empty());
  game.Shot("sold-out");
}

TEST(Shop, WhatLaterLevelsGaveIsNoLongerForSale) {
  const std::string garment = "GroupItem(Clone)Cloth/Scroll View/Viewport/Content/Item(Clone)[7]";
  Journey game;
  OpenShop(game, Outfits);
  // Before any level is played the garment shows a day instead of a price; after two levels it
  // must be owned.
  EXPECT_EQ(game.Text(garment + "/Lock/ExpPrice/Text"), "Day 2");
  game.Tap("ShopGUI/Btn/BackBtn");
  for (int level = 1; level <= 2; ++level) LevelPlay(game).PlayWhole();
  OpenShop(game, Outfits);
  EXPECT_TRUE(game.Active(garment + "/Unlock"));
}

TEST(Shop, EveryTabFitsAndIsBuiltOnce) {
  for (const engine::IVec2 size : {engine::IVec2(720, 1280), engine::IVec2(1080, 2340)}) {
    Journey game({.size = size});
    // Patterns comes twice, so that a tab built anew on its second visit would show up as an extra
    // child in the count below.
    for (const Tab tab : {Patterns, Colours, Stamps, Glitter, Extras, Outfits, Patterns}) {
      OpenShop(game, tab);
      game.Shot(std::to_string(size.x) + "-" + std::to_string(tab));
      game.Tap("ShopGUI/Btn/BackBtn");
    }
    EXPECT_EQ(game.Node("ShopGUI/Group/GroupParent").children.size(), 1u + 6);
    // Of the 24 patterns, one is the second day's gift.
    EXPECT_EQ(
        game.Node("GroupItem(Clone)ReplaceImage/Scroll View/Viewport/Content").children.size(),
        1u + 23);
  }
}

}  // namespace
