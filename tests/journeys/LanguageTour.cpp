/*
 * Plays through the game in one language after another and reads the texts of every screen it
 * comes to. Read is the core: it fails on reported text faults, on wording that is still English
 * and on text shown too small, and the other methods merely lead from screen to screen. The
 * language isn't kept across a restart, so each tour switches it by touch and then stays in one
 * session. The methods rely on the screen that the one before leaves open, so their order matters.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "support/ClosetStock.h"
#include "support/Journey.h"
#include "support/LevelPlay.h"
#include "support/MessageTable.h"

using engine::Vec2;

namespace {

/// Makes "Day 3" and "Day {0}" the same.
std::string Wording(std::string text) {
  // The character is taken as unsigned because isdigit is undefined for negative values, which
  // bytes of non-English text can have.
  std::erase_if(text, [](unsigned char c) { return std::isdigit(c) || c == '{' || c == '}'; });
  return text;
}

/// The English messages that a player of `language` must never meet.
std::set<std::string> ForeignTo(Language language) {
  std::set<std::string> wordings;
  for (const auto& [key, text] : ReadMessageTable(Language::English)) {
    if (key != "LanguageID") wordings.insert(Wording(text));
  }
  // Wording that the language shares with English is allowed, so it is taken out. For English
  // itself nothing remains and the check passes everything.
  for (const auto& [key, text] : ReadMessageTable(language)) wordings.erase(Wording(text));
  return wordings;
}

/// TOUR_SIZE, such as "1080x2340", tours a screen of that size.
Journey::Options TourOptions() {
  Journey::Options options;
  if (const char* size = std::getenv("TOUR_SIZE")) {
    // A value that can't be read leaves the default in place: "1080" alone changes the width only.
    std::sscanf(size, "%dx%d", &options.size.x, &options.size.y);
  }
  return options;
}

/// Switches language by touch and reads every screen. It draws only when the environment has
/// TOUR_SHOTS, and then keeps a picture of each.
class LanguageTour : public testing::TestWithParam<Language> {
 protected:
  void Read(const std::string& screen, float settleSeconds = 0.5f) {
    game.Wait(settleSeconds);
    Journey::Json answer = game.Run("texts");
    // Failures are recorded without ending the test, so one run lists the faults of all screens.
    for (const auto& fault : answer["text_faults"]) ADD_FAILURE() << screen << ": " << fault;
    for (const auto& shown : answer["texts"]) {
      EXPECT_FALSE(foreign_.contains(Wording(shown["text"]))) << "still English: " << shown;
      // Text that is designed below the legible size is held to its own size. If the limit were
      // 20, text of size 16 would have to show at 16, and text of size 40 might shrink to 20.
      const float least = std::min(shown["size"].get<float>(), kLegibleSize);
      EXPECT_GE(shown["shown_size"].get<float>(), least) << "too small: " << shown;
    }
    // The running number sorts the pictures in the order of the tour, starting with 01-languages.
    if (std::getenv("TOUR_SHOTS")) game.Shot(fmt::format("{:02}-{}", ++shots_, screen));
  }

  /// Leaves the settings open.
  void SwitchLanguage() {
    game.Tap("StartGUI/Btn/SettingBtn");
    game.Tap("LanguageBtn");
    // Uses the language's enum value as its place in the list, so the two orders must agree.
    game.Tap(fmt::format("LanguagePanel/Scroll View/Viewport/Content/Item(Clone)[{}]",
                         static_cast<int>(GetParam())));
    Read("languages");
    game.Tap("LanguagePanel/Ok");
    Read("settings");
  }

  // Skips clients until each kind of bubble has been read once; 100 skips bound the wait for a
  // kind that never turns up.
  void Clients() {
    std::set<std::string> awaited{"None", "Fixed", "Vip", "Random", "Nothing"};
    for (int skips = 0; skips < 100 && !awaited.empty(); ++skips) {
      game.Tap("StartGUI/Btn/CancelBtn");
      std::erase_if(awaited, [&](const std::string& kind) {
        if (!game.Active("Bubble/Kind/" + kind)) return false;
        Read("start-" + kind, 1.2f);
        return true;
      });
    }
    EXPECT_TRUE(awaited.empty());
  }

  void Ranking(const std::string& name) {
    game.Tap("StartGUI/Btn/PhotoGUIBtn");
    Read(name);
    game.Tap("WorldBtn");
    Read(name + "-world");
    game.Tap("GroupRank/BackBtn");
  }

  // Leaves the advert open, so nothing that needs the start screen can follow it.
  void Shop() {
    game.Tap("StartGUI/Btn/ShopGUIBtn");
    Read("shop", 1);
    game.Tap("HotItem(Clone)ReplaceImage/Lock");
    Read("advert-offer");
    game.Tap("ADRewardGUI/Info/ADBtn");
    Read("advert", 1);
  }

  void Closet() {
    // Screen pixels to a canvas unit.
    const Vec2 size(game.options.size);
    // The canvas fits the tighter direction: 1080x2340 gives 1.5 and about 1.83, so a unit is 1.5
    // pixels and a turn by a bay is a drag of 795.
    const float unit = std::min(size.x / 720, size.y / 1280);
    const auto turn = [&] {
      game.Wait(0.5f);
      // By a bay.
      const Vec2 across(265 * unit, 0);
      game.Drag(Vec2(size.x / 2, size.y * 0.55f) + across,
                Vec2(size.x / 2, size.y * 0.55f) - across);
      game.Wait(0.5f);
    };
    const auto tapPiece = [&](const std::string& slot) {
      game.TapAt(game.Node("Bay1/Wardrobe/Parent/" + slot).at - Vec2(0, 70 * unit));
    };
    game.Tap("ClosetGUIBtn");
    game.Until("ClosetGUI");
    Read("closet", 2);
    // Opens the deletion of the first top just to read it, then cancels twice, so the wardrobe
    // stays complete for the steps below.
    game.Tap("NoSort/SortBtn");
    Read("closet-tidy");
    tapPiece("Tops/Slot1");
    Read("closet-delete");
    game.Tap("SortCloth/CancleBtn");
    game.Tap("Sort/CancleSortBtn");
    // An anklet does not go with trousers.
    tapPiece("Bottoms/Slot1");
    turn();
    game.TapAt(game.Node("Bay2/Cabinet/Parent/LaceN/Lace_27").at);
    game.Until("TipText(Clone)");
    Read("closet-tip");
    game.Wait(2);
    turn();
    game.TapAt(game.Node("Bay3/Wardrobe/Lock").at);
    game.Until("UnlockCloset");
    Read("closet-unlock");
    game.Tap("UnlockCloset/CancleBtn");
    game.Tap("NoSort/BackBtn");
    // Leaving the closet brings up an interstitial, which has to be closed before the shop button
    // can be reached.
    Read("interstitial");
    game.Tap("Interstitial/Close");
  }

  // Ends on the choice of scenes, where the caller picks one.
  void Choices() {
    game.Tap("StartGUI/Btn/StartBtn");
    Read("crafts");
    game.Tap("SceneMode/Scene/Unlock");
    Read("scenes");
  }

  /// From the garment step to the photo shoot.
  void Steps() {
    play.TapCell("Picker", 0);
    Read("garment");
    play.Next();
    game.Until("RequireGroup");
    // The wish appears on entering the paint step, so it is read and settled before the step
    // itself.
    Read("wish", 0);
    play.SettleWish();
    Read("paint", 0);
    play.Next();
    Read("laces", 0);
    play.Next();
  }

  void PhotoShoot() {
    game.Until("TakePhotoGUI");
    Read("photo", 2);
    game.Tap("Btn/BGBtn");
    Read("backgrounds");
    game.Tap("MapGUI/TintBtn");
    Read("tint");
    game.Tap("MapGUI/BackBtn");
    for (int shot = 0; shot < 3; ++shot) {
      game.Wait(1.5f);
      game.Tap("Btn/PhotoBtn");
    }
    game.Until("Info/ChoosePhoto");
    Read("photos");
    // Choosing a photo leads on to the result, for which Rewards waits.
    game.Tap("ImageParent/Shot1");
  }

  void Rewards() {
    game.Until("GameOverGUI");
    Read("result", 2);
    play.Collect();
    Read("gift", 3);
    game.Tap("HasBrush/ADBtn");
    Read("no-advert");
    game.Tap("NoSDKGUI/Btn/RewardBtn");
    Read("prize", 3);
    game.Tap("Brush/Info/Can/GetBtn");
  }

  Journey game{TourOptions()};
  // Declared after game because it is built from it, and members are initialised in the order of
  // their declaration.
  LevelPlay play{game};

 private:
  const std::set<std::string> foreign_ = ForeignTo(GetParam());
  int shots_ = 0;
};

TEST_P(LanguageTour, AtHome) {
  // Options and save are set before the first tap. The back end named here supplies the
  // interstitial that Closet closes.
  game.options.set = {"AdSDK=BrindleADSDK", "Consent=Given"};
  ClosetStock stock(game.DataFolder());
  stock.save = {{"Gold", 30}, {"DemoLevel", 6}, {"GuideIndex10", true}, {"GuideIndex17", true}};
  stock.save["UnlockItemBuff27"] = true;
  // The closet needs a top to offer for deletion and trousers to clash with the anklet.
  stock.Add("BraB", "3");
  stock.Add("Pants", "19");
  game.PrepareSave(stock.save);
  // The settings stay open afterwards, so the privacy card can be opened straight from them.
  SwitchLanguage();
  game.Tap("PrivacyPolicy");
  Read("privacy");
  game.Tap("Privacy/Card/Done");
  game.Tap("Setting/Btn/BackBtn");
  Clients();
  Ranking("ranking-empty");
  Closet();
  // Last, because it doesn't return to the start screen.
  Shop();
}

TEST_P(LanguageTour, ThroughALevel) {
  game.PrepareSave({{"DemoLevel", 2}, {"Star", 6}});
  SwitchLanguage();
  game.Tap("Setting/Btn/BackBtn");
  Choices();
  game.Tap("Content/Pub/Unlock");
  game.Wait(1.5f);
  Steps();
  PhotoShoot();
  Rewards();
  Ranking("ranking");
}

/// The two that run longest and one that has other fonts; all, when the environment has TOUR_ALL.
std::vector<Language> LanguagesToTour() {
  // Read while the tests are being registered, so the variable has to be set before the program
  // starts.
  if (!std::getenv("TOUR_ALL")) return {Language::German, Language::Russian, Language::Japanese};
  std::vector<Language> languages;
  for (const auto& member : engine::EnumMembers<Language>()) languages.push_back(member.value);
  return languages;
}

// The enum's names become the test names, so a single language can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(, LanguageTour, testing::ValuesIn(LanguagesToTour()),
                         [](const auto& info) { return engine::EnumName(info.param); });

}  // namespace
