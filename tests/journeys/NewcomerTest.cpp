#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

#include "core/types/GuideStep.h"
#include "support/Journey.h"
#include "support/JourneySteps.h"
#include "support/LevelPlay.h"

namespace {

constexpr int kLevels = 40;
constexpr int kLevelsADate = 8;
constexpr size_t kModes = std::size(LevelPlay::kModes);

/// Starts from a fresh profile and plays by touch alone: follows the hands and the clients, tries
/// each mode as it opens, buys only what a client asks for, and declines every advert.
///
/// `--gtest_random_seed=N` gives the newcomer other luck.
class Newcomer : public testing::Test {
 protected:
  /// Ends on the start screen.
  void PlayLevel() {
    LeaveStartScreen();
    ChooseMode();
    const int goldBefore = Gold();

    FollowHand(game, "ClothGuide/GuideArea/Pointer");
    play.ChooseGarment();
    FollowHand(game, "PatternGuide/GuideHand");
    FollowHand(game, "ColorGuide/GuideArea/Pointer");
    if (FollowHand(game, "Guide/Item1")) {
      FollowHand(game, "Guide/Item2");
      EXPECT_FALSE(game.Active("Guide/Item2")) << "the hand points at no brush";
      game.Tap("RequireItem2/Fixed/BG/Image");
    }
    play.Paint();
    play.AddLaces();
    play.TakePhotos();
    EXPECT_EQ(game.Temp("ThisStar"), 3);

    spent += goldBefore - Gold();
    earned += std::stoi(game.Text("Info/Money/Text"));
    play.Collect();
    if (game.Active("Cloth/Info/Can")) ++garmentsWon;
    play.LeaveReward();
  }

  void LeaveStartScreen() {
    game.Wait(2);
    if (game.Active("Mask/Shade")) {
      game.TapAt(game.Node("Btn/ClosetGUIBtn").at);
      game.Tap("NoSort/BackBtn");
      game.Until("StartGUI");
    }
    if (game.Active("Tomorrow/Unlock")) {
      game.Tap("Tomorrow/Unlock");
      ++secondDayRewards;
    }
    // Such a client never gives more than two stars.
    while (game.Active("Bubble/Kind/Nothing")) game.Tap("CancelBtn");
    if (!FollowHand(game, "StartBtn/GuideHand")) game.Tap("StartGUI/Btn/StartBtn");
  }

  /// Looks at both screens of modes and enters the one played least.
  void ChooseMode() {
    NoteOpenModes("ChooseModeGUI");
    const bool scenesOpen = game.Active(kSceneEntry);
    if (scenesOpen) {
      game.Tap(kSceneEntry);
      NoteOpenModes("ChooseSceneGUI");
    }
    auto& [button, count] = *std::ranges::min_element(plays, {}, [](auto& p) { return p.second; });
    const bool scene = button.find("ChooseSceneGUI") != std::string::npos;
    if (scenesOpen && !scene) game.Tap("ChooseSceneGUI/Btn/BackBtn");
    game.Tap(button);
    game.Wait(1.5f);
    ++count;
    novelties.push_back(plays.size() + garmentsWon);
  }

  void NoteOpenModes(const std::string& screen) {
    game.Until(screen);
    game.Wait(0.5f);
    for (const Journey::Box& button : game.Targets(screen)) {
      if (button.path.ends_with("/Unlock") && !button.path.ends_with(kSceneEntry)) {
        plays.try_emplace(button.path, 0);
      }
    }
  }

  void ComeBackOn(const std::string& date) {
    const Journey::Json before = game.Saved("ClothDataList2D");
    game.options.date = date;
    // Otherwise every date would begin with the same draws.
    game.options.seed += 1000;
    game.Restart();
    game.Until("StartGUI");
    const Journey::Json after = game.Saved("ClothDataList2D");
    for (const auto& [key, value] : before.items()) {
      if (key.starts_with("Heart_")) {
        EXPECT_GT(after.at(key), value) << key;
      }
    }
  }

  int Gold() {
    const Journey::Json gold = game.Saved("Gold");
    return gold.is_null() ? 0 : gold.get<int>();
  }

  static inline const std::string kSceneEntry = "SceneMode/Scene/Unlock";

  // Copies in the device's gallery would only cost time.
  Journey game{{.seed = 1 + GTEST_FLAG_GET(random_seed), .set = {"SavePhotoToGallery=false"}}};
  LevelPlay play{game, LevelPlay::Wish::Meet};
  /// How often each open mode was played, by the path of its button.
  std::map<std::string, int> plays;
  /// The open modes and the garments won, at the start of each level.
  std::vector<size_t> novelties;
  int garmentsWon = 0;
  int secondDayRewards = 0;
  int earned = 0;
  int spent = 0;
};

TEST_F(Newcomer, EarnsThreeStarsInFortyLevelsAndKeepsFindingSomethingNew) {
  game.Until("StartGUI");
  const int startingGold = Gold();
  for (int done = 0; done < kLevels && !HasFailure(); ++done) {
    SCOPED_TRACE(fmt::format("level {}", done + 1));
    if (done > 0 && done % kLevelsADate == 0) {
      ComeBackOn(fmt::format("2025-03-{}", 10 + done / kLevelsADate));
    }
    PlayLevel();
    EXPECT_EQ(secondDayRewards, done < kLevelsADate ? 0 : 1);
    EXPECT_TRUE(done < 2 || novelties[done] > novelties[done - 2]) << "two levels brought nothing";
    EXPECT_TRUE(done + 1 < 25 || plays.size() == kModes) << plays.size() << " modes are open";
  }

  EXPECT_THAT(plays, testing::Each(testing::Pair(testing::_, testing::Gt(0))));
  using enum GuideStep;
  for (const GuideStep lesson :
       {Start, ModeChoose, Cloth, Next, ModeChoose2, ReplaceImageBursh, ModeChoosePub, Closet}) {
    EXPECT_EQ(game.Saved(fmt::format("GuideIndex{}", int(lesson))), true) << int(lesson);
  }
  EXPECT_GT(spent, 0);
  EXPECT_EQ(Gold(), startingGold + earned - spent);
  EXPECT_EQ(game.Saved("UnlockItemReplaceImage224"), true);
  EXPECT_EQ(game.Saved("UnlockItemCloth12"), true) << "the last garment";
  EXPECT_EQ(game.Saved("RankClothList2D").size(), size_t(kLevels));
}

}  // namespace
