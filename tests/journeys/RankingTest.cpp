/*
 * Plays through the ranking screen: the player's own designs, the world tab with its rivals, the
 * preview, likes, deletion and sharing. The tests prepare a save and photos where they need them,
 * go in from the start screen with Open, and then address cells and preview pages by the paths
 * that Cells and Page work out from what is on the screen at that moment. Those paths go stale
 * after a scroll, a swipe or a deletion, so they are looked up again for each step.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "support/Designs.h"
#include "support/Journey.h"
#include "support/LevelPlay.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr engine::Color32 kRed{220, 40, 40, 255};
constexpr engine::Color32 kBlue{40, 40, 220, 255};

class RankingJourney : public testing::Test {
 protected:
  /// Designs of garment "1" and three stars, oldest first, with red photos.
  void PrepareDesigns(const std::vector<int>& hearts) {
    // Numbers start at 1 in both the save and the file names, so the first entry of hearts belongs
    // to ClothIcon_1_1.png.
    game.PrepareSave(SaveWithDesigns(hearts));
    for (size_t i = 1; i <= hearts.size(); ++i) WritePicture(Photo(i), {600, 1000, kRed});
  }

  std::filesystem::path Photo(int index) const {
    return game.DataFolder() / fmt::format("ClothIcon_1_{}.png", index);
  }

  // Works only from the start screen, so a test that is already in the ranking has to go back or
  // restart first.
  void Open() {
    game.Tap("StartGUI/Btn/PhotoGUIBtn");
    game.Until("RankGUI");
    game.Wait(0.5f);
  }

  /// The paths of the cells that a finger reaches, in reading order.
  std::vector<std::string> Cells() {
    auto cells = game.Targets("GroupRank/Group");
    // A share button lies inside a cell and is a target of its own; without this a cell with a
    // photo would count twice.
    std::erase_if(cells, [](const auto& cell) { return cell.path.ends_with("ShareBtn"); });
    // The y axis points up, so y is negated to put the top row first. Centres (100, 900), (300,
    // 900) and (100, 600) get the keys (-900, 100), (-900, 300) and (-600, 100) and stay in that
    // order.
    std::ranges::sort(cells, {}, [this](const auto& cell) {
      const engine::Vec2 centre = game.Node(cell.path).at;
      return std::pair(-centre.y, centre.x);
    });
    std::vector<std::string> paths;
    for (const auto& cell : cells) paths.push_back(cell.path);
    return paths;
  }

  // Covers only the cells in view, so the same call gives other texts after a scroll.
  std::vector<std::string> CellTexts(const std::string& child) {
    std::vector<std::string> texts;
    for (const std::string& cell : Cells()) texts.push_back(game.Text(cell + child));
    return texts;
  }

  /// The path of the preview's page that is in view.
  std::string Page() {
    game.Wait(0.5f);
    const std::string content = "GroupPreview/Scroll View/Content";
    // The content has one child more than there are pages to look at: with five children the
    // indices run from 0 to 3.
    for (size_t i = 0; i + 1 < game.Node(content).children.size(); ++i) {
      const std::string page = fmt::format("{}/Item(Clone)[{}]", content, i);
      // A page counts as in view when its centre is within 2 pixels of the screen's middle. The
      // wait above gives a swipe time to come to rest; a page still sliding would not match.
      if (std::abs(game.Node(page).at.x - game.options.size.x / 2) < 2) return page;
    }
    throw std::runtime_error("The preview rests on no page");
  }

  /// The place that the world tab gives the player, who must be in its first screenful.
  int WorldPlace() {
    // Leaves the world tab open, so the game must be back at the start screen before another call.
    // A result of 0 means that the player was not found, as places count from 1.
    Open();
    game.Tap("WorldBtn");
    for (const std::string& cell : Cells()) {
      if (game.Text(cell + "/Name/Text") == "YOUR")
        return std::stoi(game.Text(cell + "/Rank/Text"));
    }
    return 0;
  }

  Journey game;
};

TEST_F(RankingJourney, ANewPlayerIsToldThatThereAreNoDesignsAndSeesTheRivals) {
  Open();
  EXPECT_TRUE(game.Active("GroupPlayer/Empty"));
  game.Shot("empty");

  game.Tap("WorldBtn");
  EXPECT_THAT(CellTexts("/Rank/Text"), ElementsAre("1", "2", "3", "4", "5", "6"));
  const auto cells = Cells();
  // The third place has a medal of its own, and the plain badge begins with the fourth.
  EXPECT_TRUE(game.Active(cells[2] + "/Rank/BG/Bronze"));
  EXPECT_FALSE(game.Active(cells[2] + "/Rank/BG/Plain"));
  EXPECT_TRUE(game.Active(cells[3] + "/Rank/BG/Plain"));
  game.Shot("world");

  game.Drag({360, 100}, {360, 1100});
  game.Drag({360, 100}, {360, 1100});
  game.Wait(2);
  EXPECT_EQ(CellTexts("/Rank/Text").back(), "12");
}

TEST_F(RankingJourney, HeartsGrowOncePerDateAndLiftAPlayedDesignPastARival) {
  LevelPlay(game, LevelPlay::Wish::Meet).PlayWhole();
  // The list maps a design's number to its garment, and the hearts are stored under both: design 1
  // of garment "7" has the key "Heart_7_1".
  const auto key = "Heart_" + game.Saved("RankClothList2D")["1"].get<std::string>() + "_1";
  const auto hearts = [&] { return game.Saved("ClothDataList2D")[key].get<int>(); };
  const int first = hearts();

  // One rival far ahead, one just ahead, and the rest behind.
  game.Quit();
  // The save is edited while the game is not running, so that the game cannot write its own state
  // over the change.
  Journey::Json save = game.ReadSave();
  save["RankData"] = {{"AIRankHeart1", 400}, {"AIRankHeart2", first + 5}};
  for (int id = 3; id <= 20; ++id) save["RankData"][fmt::format("AIRankHeart{}", id)] = 10;
  game.PrepareSave(save);
  // With first at 100 the hearts are 400, 105, 100 and then tens, which puts the player third. The
  // date is unchanged, so opening the ranking must add nothing.
  EXPECT_EQ(WorldPlace(), 3);
  EXPECT_EQ(hearts(), first);

  game.options.date = "2025-03-17";
  game.Restart();
  EXPECT_EQ(WorldPlace(), 2);
  const int grown = hearts();
  // The rival ahead gains 1 heart on the new date and the player at least 16. From 105 and 100
  // they come to 106 and 116 or more, which lifts the player to second place, still behind the
  // 400.
  EXPECT_THAT(grown - first, testing::AllOf(testing::Ge(16), testing::Le(28))) << "one day's worth";

  game.Restart();
  // The save is read here without opening the ranking, so the start screen is awaited first.
  game.Until("StartGUI");
  EXPECT_EQ(hearts(), grown);
  EXPECT_EQ(game.Saved("RankData")["AIRankHeart2"], first + 6);
}

TEST_F(RankingJourney, ARivalCanBeLikedOnce) {
  Open();
  game.Tap("WorldBtn");
  game.Tap(Cells()[0]);
  // Swiping left from the first rival brings up the second, whose place and hearts are followed
  // from here on.
  game.Drag({600, 400}, {300, 400});
  EXPECT_EQ(game.Text(Page() + "/Rank/Text"), "2");
  EXPECT_FALSE(game.Active(Page() + "/Btn")) << "a rival cannot be deleted";
  const int before = std::stoi(game.Text(Page() + "/Heart/Text"));
  game.Shot("rival");

  // The spot is kept as coordinates because the node is the mark of a heart not yet given. The
  // second tap must land on the same place whatever is shown there by then, and must not count
  // again.
  const engine::Vec2 heart = game.Node(Page() + "/Heart/False").at;
  game.TapAt(heart);
  game.Wait(0.3f);
  game.Shot("liked");
  game.TapAt(heart);
  EXPECT_EQ(game.Text(Page() + "/Rank/Text"), "2");
  EXPECT_EQ(game.Text(Page() + "/Heart/Text"), std::to_string(before + 1));

  game.Restart();
  Open();
  game.Tap("WorldBtn");
  game.Tap(Cells()[1]);
  EXPECT_TRUE(game.Active(Page() + "/Heart/True"));
  EXPECT_EQ(game.Text(Page() + "/Heart/Text"), std::to_string(before + 1));
}

TEST_F(RankingJourney, DeletingKeepsThePreviewOnAPageUntilNoneIsLeft) {
  PrepareDesigns({10, 20, 30, 40});
  Open();
  EXPECT_THAT(CellTexts("/Heart/Text"), ElementsAre("40", "30", "20", "10"));
  game.Tap(Cells()[1]);

  // The pages hold 40, 30, 20 and 10. Deleting 30, which is design 3, moves on to 20. The next
  // button then leads to 10, and deleting that last page has no successor to show, so the preview
  // falls back to 20.
  game.Tap(Page() + "/Btn");
  EXPECT_EQ(game.Text(Page() + "/Heart/Text"), "20");
  EXPECT_FALSE(exists(Photo(3)));
  game.Tap("GroupPreview/Scroll View/Btn/NBtn");
  game.Tap(Page() + "/Btn");
  EXPECT_EQ(game.Text(Page() + "/Heart/Text"), "20");
  EXPECT_FALSE(game.Active("GroupPreview/Scroll View/Btn/NBtn"));
  // Designs 2 and 4 remain, with 20 and 40 hearts; the values are their garment. The numbers are
  // not closed up after a deletion.
  EXPECT_EQ(game.ReadSave()["RankClothList2D"], Journey::Json({{"2", "1"}, {"4", "1"}}));

  game.Tap(Page() + "/Btn");
  game.Tap(Page() + "/Btn");
  EXPECT_FALSE(game.Active("GroupPreview"));
  EXPECT_TRUE(game.Active("GroupPlayer/Empty"));
  EXPECT_THAT(Cells(), SizeIs(0));
}

TEST_F(RankingJourney, ItAlwaysOpensAtTheTopOfThePlayersDesigns) {
  PrepareDesigns({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  Open();
  game.Drag({360, 100}, {360, 1100});
  // Makes sure that the drag did scroll, as otherwise the last check would prove nothing.
  EXPECT_NE(CellTexts("/Heart/Text").front(), "11");
  game.Tap("WorldBtn");
  game.Tap("GroupRank/BackBtn");
  Open();
  EXPECT_EQ(CellTexts("/Heart/Text").front(), "11");
}

TEST_F(RankingJourney, EveryShareStartsFromTheCleanBackground) {
  PrepareDesigns({1, 2});
  // The second design in the list gets a smaller photo in another colour, so it cannot cover all
  // that the larger red one covered. Any red in the second picture would be left over from the
  // first share.
  WritePicture(Photo(1), {300, 500, kBlue});
  const auto file = game.DataFolder() / "shared/Image.png";
  Open();
  game.Tap(Cells()[0] + "/ShareBtn");
  EXPECT_EQ(ReadPicture(file).At(100, 1000), kRed);

  game.Tap(Cells()[1]);
  game.Tap(Page() + "/ShareBtn");
  const engine::Bitmap shared = ReadPicture(file);
  EXPECT_EQ(shared.At(360, 400), kBlue);
  EXPECT_THAT(shared.Pixels(), testing::Not(testing::Contains(kRed)));
}

TEST_F(RankingJourney, WithoutAPhotoOrAFolderToShareItInNothingBreaks) {
  PrepareDesigns({1, 2, 3});
  remove(Photo(1));
  // One photo is gone and another is cut short, so only design 3, first in the list with 3 hearts,
  // still has a picture to share.
  resize_file(Photo(2), 200);
  // A plain file takes the folder's name, so the shared picture cannot be written.
  ASSERT_FALSE(engine::ReplaceFile(game.DataFolder() / "shared", "in the way"));
  Open();
  // Empties the log, so that the check after the share sees only the line which the share itself
  // caused.
  game.TakeLog();
  game.Shot("missing");
  EXPECT_THAT(game.Targets("ShareBtn"), SizeIs(1));

  game.Tap(Cells()[0] + "/ShareBtn");
  EXPECT_THAT(game.TakeLog(), ElementsAre(HasSubstr("shared")));

  game.Tap(Cells()[2]);
  EXPECT_FALSE(game.Active(Page() + "/ShareBtn"));
  game.Shot("missing-page");
  game.TakeLog();
}

}  // namespace
