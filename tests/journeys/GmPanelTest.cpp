/*
 * Works the developer panel by touch and checks its effects in the save, in the temporary values,
 * in the node tree and in screenshots. One button opens and closes the panel and Open expects it
 * closed, so every test has to keep track of its state; the overlay toggles likewise flip at each
 * use. Tests that play a level close the panel first and hand over to LevelPlay. The parameterised
 * part ends a level after every possible number of stages and expects the game to carry on
 * normally.
 */
#include <gmock/gmock.h>

#include "support/Journey.h"
#include "support/LevelPlay.h"

using engine::Vec2;
using testing::IsEmpty;

namespace {

/// A developer at the start screen, with the client in place.
class GmPanel : public testing::Test {
 protected:
  // The extra seconds give the client time to reach the place, so that screenshots and taps meet a
  // settled screen.
  void Arrive() {
    game.Until("GUIParent/StartGUI");
    game.Wait(3);
  }
  void TogglePanel() { game.Tap("GMGUI/GmShowBtn"); }
  /// Opens the closed panel and taps a control of its main page.
  void Open(const std::string& control) {
    TogglePanel();
    game.Tap("Info1/" + control);
  }
  // Flips the overlay, so a second call with the same name hides it again. The panel is closed
  // before and after.
  void ShowOverlay(const std::string& name) {
    Open(name + "Toggle");
    TogglePanel();
  }
  // Enter ends the typing; the row's own button still has to be tapped to apply the text.
  void Enter(const std::string& field, const std::string& text) {
    game.Tap(field);
    game.Type(text);
    game.Key("Enter");
  }
  std::string Tip() { return game.Text("Info1/Tip/Text"); }
  /// A pixel of the stage's background that no tool covers.
  engine::Color32 Backdrop(const std::string& shot) { return game.Shot(shot).At(520, 480); }

  Journey game{{.set = {"GM=true"}}};
};

TEST_F(GmPanel, NeitherItNorItsKeysExistWithTheSettingOff) {
  // Cleared before Arrive, so that the game comes up without the setting.
  game.options.set.clear();
  Arrive();
  // A missing node is the expected answer here, hence Try and its ok flag.
  EXPECT_FALSE(game.Try("node GMGUI")["ok"]);
  // With the setting on, M gives 100000 gold, as the level bar's test shows, so an unchanged game
  // means that the key is dead.
  for (const char* key : {"M", "L"}) game.Key(key);
  game.Wait(1);
  EXPECT_FALSE(game.Active("ADRewardGUI"));
  EXPECT_NE(game.Saved("Gold"), 100000);
}

TEST_F(GmPanel, EveryPageIsLegibleOnBothScreens) {
  for (const engine::IVec2 size : {engine::IVec2(720, 1280), engine::IVec2(1080, 2340)}) {
    // The new size takes effect with the restart.
    game.options.size = size;
    game.Restart();
    Arrive();
    const std::string suffix = std::to_string(size.y);
    TogglePanel();
    game.Shot("Main" + suffix);
    // Closed again because Open starts from a closed panel.
    TogglePanel();
    for (const std::string page : {"HideUIBtn", "PlayerBtn", "BGBtn"}) {
      Open(page);
      // A page replaces the main page, so nothing of the latter may still take a tap.
      EXPECT_THAT(game.Targets("Info1/"), IsEmpty());
      game.Shot(page + suffix);
      TogglePanel();
    }
    EXPECT_THAT(game.Targets("GMGUI/GmPanel"), IsEmpty());
    ShowOverlay("Recording");
    ShowOverlay("LevelBar");
    game.Shot("Overlays" + suffix);
  }
}

TEST_F(GmPanel, SetsLevelGoldAndGroupAndClearsTheSave) {
  Arrive();
  TogglePanel();
  // The blanks around the number are accepted. The save counts levels from 0, so level 5 is stored
  // as 4.
  Enter("Info1/Level/Field", " 5 ");
  game.Tap("Info1/Level/OK");
  EXPECT_EQ(game.Saved("DemoLevel"), 4);
  EXPECT_EQ(game.Text("NowLevel/Text"), "5");
  EXPECT_EQ(Tip(), "Tips:Set level-5 success!");

  // Gold may be negative, unlike the texts below, which are refused: letters, a fraction and a
  // number beyond 32 bits.
  Enter("Info1/Gold/Field", "-5");
  game.Tap("Info1/Gold/OK");
  for (const char* bad : {"abc", "1.5", "99999999999"}) {
    for (const std::string row : {"Info1/Level", "Info1/Gold"}) {
      Enter(row + "/Field", bad);
      game.Tap(row + "/OK");
    }
  }
  // Six refused entries later, level, gold and even the tip still show the last accepted values.
  EXPECT_EQ(game.Saved("DemoLevel"), 4);
  EXPECT_EQ(game.Text("StartGUI/Gold/Text"), "-5");
  EXPECT_EQ(Tip(), "Tips:Set gold--5 success!");

  game.Tap("RoleGroup/Dropdown");
  game.Tap("AB2");
  // The chosen group has to survive a restart to be of use.
  game.Restart();
  Arrive();
  EXPECT_EQ(game.Text("RoleGroup/Dropdown/Text"), "AB2");

  Open("ClearPlayerData");
  EXPECT_THAT(game.ReadSave(), IsEmpty());
  TogglePanel();
  EXPECT_EQ(Tip(), "Tips:");
}

TEST_F(GmPanel, UnlocksModesAndItemFamilies) {
  Arrive();
  Open("Mode/ModeAll");
  // One tap switches Home and Pub on and leaves Color as it was. The second tap stores false for
  // Home, and the loop then switches the modes on one by one.
  EXPECT_EQ(game.Saved("ModeUnlockHome"), true);
  EXPECT_NE(game.Saved("ModeUnlockColor"), true);
  EXPECT_TRUE(game.Active("Info1/Mode/Pub/Checkmark"));
  game.Tap("Info1/Mode/ModeAll");
  EXPECT_EQ(game.Saved("ModeUnlockHome"), false);
  EXPECT_FALSE(game.Active("Info1/Mode/Pub/Checkmark"));
  for (const std::string mode : {"Color", "ReplaceImage", "Particle", "Image", "Normal", "Pub",
                                 "Beach", "Business", "Home"}) {
    game.Tap("Info1/Mode/" + mode);
    EXPECT_EQ(game.Saved("ModeUnlock" + mode), true) << mode;
  }

  const std::map<std::string, std::string> anItem{{"Cloth", "24"},         {"Color", "24"},
                                                  {"Image", "120"},        {"Particle", "310"},
                                                  {"ReplaceImage", "224"}, {"Buff", "30"}};
  // The IDs are samples: one item of a family stands for the tap that unlocks the family.
  for (const auto& [family, id] : anItem) {
    game.Tap("Info1/Items/" + family);
    EXPECT_EQ(game.Saved("UnlockItem" + family + id), true) << family;
  }
  // A second tap on a family takes its items back.
  game.Tap("Info1/Items/Buff");
  EXPECT_NE(game.Saved("UnlockItemBuff30"), true);

  Enter("Info1/Level/Field", "7");
  game.Tap("Info1/Level/OK");
  TogglePanel();
  // Beach can be chosen because the loop above left its mode on.
  LevelPlay(game).Begin("Beach");
  EXPECT_TRUE(game.Active("GUIParent/GameGUI"));
}

TEST_F(GmPanel, PicksTheRequirementByRowWithinTheTable) {
  Arrive();
  // With the field still empty the button applies nothing, and the tip stays blank.
  Open("Require/RequireBtn");
  EXPECT_EQ(Tip(), "Tips:");

  // Rows count from 1, so 0 is raised to the first row.
  Enter("Require/RequireFile", "0");
  game.Tap("Require/RequireBtn");
  EXPECT_EQ(game.Text("Require/RequireFile"), "1");
  const Journey::Json first = game.Temp("RequireID");
  // Next goes to row 2 and Last back to row 1, which must give the same requirement as before.
  game.Tap("Require/NextBtn");
  EXPECT_EQ(Tip(), "Tips:Require 2 apply success!");
  EXPECT_NE(game.Temp("RequireID"), first);
  game.Tap("Require/LastBtn");
  EXPECT_EQ(game.Temp("RequireID"), first);

  // The greatest 32-bit number, followed by a step forward, must end at the table's last row and
  // not wrap round. The count reads "1-" and that row's number.
  Enter("Require/RequireFile", "2147483647");
  game.Tap("Require/NextBtn");
  EXPECT_EQ(game.Text("Require/Count"), "1-" + game.Text("Require/RequireFile"));
  game.Tap("Require/ResetBtn");
  // After a reset no requirement is forced, so the entry no longer holds an ID.
  EXPECT_FALSE(game.Temp("RequireID").is_string());
  EXPECT_EQ(Tip(), "Tips:Reset Success!");
}

TEST_F(GmPanel, TheHandFollowsTheFingerAndTheHiddenTabStillWorks) {
  Arrive();
  Open("Hand/HandToggle");
  // Hides the tab that opens the panel. The hidden tab must still take taps, or there would be no
  // way back: the next two toggles rely on it.
  game.Tap("Info1/GmIcon");
  TogglePanel();
  EXPECT_FALSE(game.Active("GMGUI/GmShow"));
  game.Drag({300, 500}, {400, 600});
  game.Shot("Hand");
  EXPECT_LT(distance(game.Node("GMGUI/Hand").at, Vec2(400, 600)), 10);

  Open("Hand/HandToggle");
  game.Tap("Info1/GmIcon");
  EXPECT_FALSE(game.Active("GMGUI/Hand"));
  EXPECT_TRUE(game.Active("GMGUI/GmShow"));
}

TEST_F(GmPanel, OpensThePublishersPrivacySettingsInFrontOfItself) {
  Arrive();
  Open("Pr");
  // The panel is still open, so this tap gets through only if the privacy card lies in front of
  // it.
  game.Tap("Privacy/Card/Allow");
}

TEST_F(GmPanel, GreenClothTintsTheNextGarment) {
  Arrive();
  Open("GreenCloth");
  TogglePanel();
  LevelPlay play(game);
  play.Begin();
  play.TapCell("Picker", 1);
  game.Wait(2);
  // Strict enough to pass over pale or mixed greens: (20, 150, 30) counts, (60, 150, 30) does not.
  // The large count below asks for a whole garment and not a few stray pixels.
  const auto isGreen = [](engine::Color32 c) { return c.g > 120 && c.r < 40 && c.b < 40; };
  const engine::Bitmap shot = game.Shot("Green");
  EXPECT_GT(std::ranges::count_if(shot.Pixels(), isGreen), 10000);
}

/// The number of the level's stages that are played before it is ended.
class GmEndLevel : public GmPanel,
                   public testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(GmEndLevel, LeadsBackToTheStartScreen) {
  const auto [mode, stages] = GetParam();
  game.PrepareSave({{"ModeUnlockPub", true}, {"DemoLevel", 10}, {"GuideIndex17", true}});
  LevelPlay play(game);
  play.Begin(mode);
  // Entry n is what has to be done to get from stage n to the next. The fourth entry just waits
  // for the photo screen, so that a level can also be ended there before a photo is taken.
  const std::vector<std::function<void()>> road{
      [&] { play.ChooseGarment(); }, [&] { play.Paint(); },
      [&] { play.AddLaces(); },      [&] { game.Until("GUIParent/TakePhotoGUI"); },
      [&] { play.TakePhotos(); },    [&] { play.Collect(); }};
  for (int stage = 0; stage < stages; ++stage) road[stage]();

  Open("GameOverBtn");
  game.Wait(8);
  EXPECT_FALSE(game.Active("GUIParent/TakePhotoGUI"));
  EXPECT_THAT(game.Targets("GMGUI/GmPanel"), IsEmpty());
  game.Shot("Result");
  // With all six entries played the result has been collected already; with fewer, ending the
  // level leads to a result that still has to be collected.
  if (stages < std::ssize(road)) play.Collect();
  play.LeaveReward();
  EXPECT_EQ(game.Saved("DemoLevel"), 11);
  EXPECT_EQ(game.Saved("Exp"), 1);
  // In Pub the level is ended before any stage, and no design is kept. In Color there is one even
  // when no stage was played.
  EXPECT_EQ(game.Saved("RankClothList2D").size(), mode == "Pub" ? 0u : 1u);

  game.Tap("StartGUI/Btn/PhotoGUIBtn");
  game.Wait(1);
  game.Shot("Designs");
  game.Tap("GroupRank/BackBtn");
  // Outside a level the button must answer with a tip and change nothing.
  Open("GameOverBtn");
  EXPECT_EQ(Tip(), "Tips:Not in the game yet!");
  TogglePanel();
  // A whole level afterwards shows that the forced end left nothing behind that blocks play.
  play.PlayWhole();
}

// Range leaves out its upper bound, so this plays 0 to 6 stages, 6 being the whole road.
INSTANTIATE_TEST_SUITE_P(AtEveryStage, GmEndLevel,
                         testing::Combine(testing::Values("Color"), testing::Range(0, 7)));
INSTANTIATE_TEST_SUITE_P(WithoutAGarment, GmEndLevel, testing::Values(std::tuple("Pub", 0)));

TEST_F(GmPanel, HidesElementsOfTheScreensThatAreShown) {
  Arrive();
  // Taken before anything is hidden, to compare with the laid-over list further down.
  const Journey::Box settings = game.Node("StartGUI/Btn/SettingBtn");
  const std::string group = "Info2/Parent/StartGUI";
  Open("HideUIBtn");
  game.Tap("Item(Clone)/SettingBtn");
  // Hiding takes the button out of reach of taps but leaves its node active, so the game's own
  // logic sees no change.
  EXPECT_THAT(game.Targets("Btn/SettingBtn"), IsEmpty());
  EXPECT_TRUE(game.Active("StartGUI/Btn/SettingBtn"));

  game.Tap(group + "/AllToggle");
  game.Shot("Bare");
  EXPECT_THAT(game.Targets("GUIParent/StartGUI"), IsEmpty());
  // Showing everything also brings back the button that was hidden on its own.
  game.Tap(group + "/AllToggle");
  EXPECT_EQ(game.Targets("Btn/SettingBtn").size(), 1u);

  const Vec2 inList = game.Node("Item(Clone)/SettingBtn").at;
  // Lays the entries over the places of the elements they stand for; a second tap returns them to
  // the list.
  game.Tap(group + "/SortToggle");
  game.Shot("Laid over");
  EXPECT_LT(distance(game.Node("Item(Clone)/SettingBtn").at, settings.at), 1);
  EXPECT_EQ(game.Targets("/SC/Parent/Item(Clone)[4]/SettingBtn").size(), 1u);
  game.Tap(group + "/SortToggle");
  EXPECT_LT(distance(game.Node("Item(Clone)/SettingBtn").at, inList), 1);

  // A closed screen keeps its group, also when others register after it.
  TogglePanel();
  LevelPlay play(game);
  play.Begin();
  Open("HideUIBtn");
  // The start screen's group is inactive now but must not be lost, as it is expected back below.
  EXPECT_FALSE(game.Active(group));
  EXPECT_TRUE(game.Active("Info2/Parent/GameGUI"));
  TogglePanel();
  Open("GameOverBtn");
  play.Collect();
  Open("HideUIBtn");
  // The screens change while this page is open, so the list is refreshed before it is checked.
  play.LeaveReward();
  game.Tap("Info2/RefreshBtn");
  EXPECT_TRUE(game.Active(group));
  EXPECT_FALSE(game.Active("Info2/Parent/LevelRewardGUI"));
}

TEST_F(GmPanel, AnAppliedBackgroundOutlastsTheGamesOwnUntilReset) {
  // Expects the panel open, as both callers leave it. Playing a level makes the game set its own
  // background again, which is what an applied one has to withstand.
  const auto endLevel = [&] {
    TogglePanel();
    LevelPlay play(game);
    play.Begin();
    Open("GameOverBtn");
    play.Collect();
    play.LeaveReward();
    Arrive();
  };
  Arrive();
  const auto home = Backdrop("Home");
  Open("BGBtn");
  game.Tap("BG/Parent/Runway");
  EXPECT_TRUE(game.Active("BG/Parent/Runway/Choose"));
  game.Tap("Info4/ApplyBtn");
  const auto runway = Backdrop("Applied");
  EXPECT_NE(runway, home);
  endLevel();
  EXPECT_EQ(Backdrop("Kept"), runway);

  Open("BGBtn");
  game.Tap("Info4/ResetBtn");
  // The reset is judged after a further level, when the game has chosen its background anew.
  endLevel();
  EXPECT_EQ(Backdrop("Reset"), home);
}

TEST_F(GmPanel, TheLevelBarStepsThroughLevelsRequirementsAndBackgrounds) {
  Arrive();
  ShowOverlay("LevelBar");
  // From level 1 this goes to 2, 3 and back to 2.
  for (const char* button : {"Add", "Add", "Sub"}) game.Tap(std::string("LevelBar/") + button);
  EXPECT_EQ(game.Text("LevelBar/Text"), "2");
  game.Tap("LevelBar/GoldBtn");
  EXPECT_EQ(game.Saved("Gold"), 100000);
  const auto home = Backdrop("Home");
  game.Tap("LevelBar/BG");
  EXPECT_NE(Backdrop("Next"), home);

  Enter("LevelBar/RequireFile", "102");
  game.Tap("LevelBar/RequireBtn");
  EXPECT_EQ(game.Temp("RequireID"), "102");
  // 101 is the first row: a second step back stays there, and the step forward returns to 102.
  for (const auto& [button, id] :
       {std::pair("LastBtn", "101"), {"LastBtn", "101"}, {"NextBtn", "102"}}) {
    game.Tap(std::string("LevelBar/") + button);
    EXPECT_EQ(game.Temp("RequireID"), id);
  }

  // On the start screen there is no level to end, so the screen must stay.
  game.Tap("LevelBar/GameOverBtn");
  EXPECT_TRUE(game.Active("GUIParent/StartGUI"));
  game.Tap("In3D/Check");
  EXPECT_TRUE(game.Active("In3D/Check/Checkmark"));
  // The bar is still shown from the start of the test, so this hides it while the level is played;
  // the next call brings it back.
  ShowOverlay("LevelBar");
  LevelPlay play(game);
  play.Begin();
  play.ChooseGarment();
  EXPECT_TRUE(game.Active("Overlay/PaintOnModel"));
  ShowOverlay("LevelBar");
  game.Tap("LevelBar/GameOverBtn");
  game.Until("GUIParent/GameOverGUI");
  game.Key("M");
  // 100000 from the bar's button and another 100000 from the key.
  EXPECT_EQ(game.Saved("Gold"), 200000);
}

TEST_F(GmPanel, TheRecordingOverlaySetsGoldAndOffsetsItsMarker) {
  Arrive();
  ShowOverlay("Recording");
  const std::string panel = "Recording/GmPanel/";
  // A text that is no number gives 99999 instead, while a negative number is taken as it is.
  for (const auto& [typed, gold] : {std::pair("12a", 99999), {"-3", -3}}) {
    Enter(panel + "Field", typed);
    game.Tap(panel + "GoldBtn");
    EXPECT_EQ(game.Saved("Gold"), gold);
  }

  Enter(panel + "X", "20");
  game.Tap(panel + "HandToggle");
  // Single touch events keep the finger down, because the marker is shown only until it lifts.
  game.Touch(0, "down", {300, 600});
  game.Touch(0, "move", {350, 700});
  EXPECT_TRUE(game.Active("Recording/Hand"));
  // The finger is at 350 and the offset adds 20, hence 370; the empty Y adds nothing.
  EXPECT_LT(distance(game.Node("Recording/Hand").at, Vec2(370, 700)), 1);
  game.Touch(0, "up", {350, 700});
  EXPECT_FALSE(game.Active("Recording/Hand"));
  EXPECT_EQ(game.Text(panel + "Y"), "0");
  game.Tap(panel + "ZeroPos");
  EXPECT_EQ(game.Text(panel + "X"), "0");
  // Zeroing keeps the former offset in mind, so it can be brought back.
  game.Tap(panel + "LastPos");
  EXPECT_EQ(game.Text(panel + "X"), "20");

  game.Tap("Recording/GmShowBtn");
  EXPECT_FALSE(game.Active("Recording/GmPanel"));
}

}  // namespace
