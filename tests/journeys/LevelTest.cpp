/*
 * Plays whole levels by touch and checks what they leave on screen, in temporary values such as
 * ThisStar and in the save. A Journey runs the game and finds nodes by path, while a LevelPlay on
 * top of it takes the steps in order: garment, a scene's wish, paint, laces, photos, result and
 * reward. Each step starts from the screen the last one left, so calls cannot be reordered freely.
 * Scene tests reach their client through MeetSceneClient and finish through StarsAfterFinishing,
 * and the parameterised suites repeat one test over modes or options.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/base/Png.h"
#include "support/Journey.h"
#include "support/JourneySteps.h"
#include "support/Jpegs.h"
#include "support/LevelPlay.h"

namespace {

using Wish = LevelPlay::Wish;

// The amounts are read while the result screen is up, before Collect and LeaveReward move on. The
// saved values are compared only after a restart, so they must have survived it: with 100 shown as
// the balance and 50 earned, the save must hold 150.
TEST(Level, ANewPlayerKeepsGoldStarsLevelDayAndDesignOverARestart) {
  Journey game;
  LevelPlay play(game, Wish::Meet);
  play.PlayToResult();
  EXPECT_EQ(game.Temp("ThisStar"), 3);
  const int earned = std::stoi(game.Text("Info/Money/Text"));
  const int before = std::stoi(game.Text("GameOverGUI/Gold/Text"));
  play.Collect();
  play.LeaveReward();

  game.Restart();
  game.Until("StartGUI");
  EXPECT_GT(earned, 0);
  EXPECT_EQ(game.Saved("Gold"), before + earned);
  EXPECT_EQ(game.Saved("Star"), 3);
  EXPECT_EQ(game.Saved("RankClothList2D").size(), 1u);
  EXPECT_EQ(game.Saved("DemoLevel"), 1);
  EXPECT_EQ(game.Saved("ColorLevel"), 1);
  EXPECT_EQ(game.Text("Day/Name/Text"), "Day 1");
  EXPECT_TRUE(game.Active("Cloth/Item(Clone)[0]/Finished"));

  // Two levels make a day here. After the first, DemoLevel is 1, the label says Day 1 and the
  // first cloth item is finished; after the second, DemoLevel is 2, the label says Day 2 and the
  // mark is gone again.
  play.PlayWhole();
  game.Restart();
  game.Until("StartGUI");
  EXPECT_EQ(game.Saved("DemoLevel"), 2);
  EXPECT_EQ(game.Text("Day/Name/Text"), "Day 2");
  EXPECT_FALSE(game.Active("Cloth/Item(Clone)[0]/Finished"));
}

class EveryMode : public testing::TestWithParam<const char*> {};

TEST_P(EveryMode, GivesThreeStarsForTheWholeWish) {
  Journey game;
  game.PrepareSave(LevelPlay::VeteranSave());
  LevelPlay(game, Wish::Meet).PlayWhole(GetParam());
  EXPECT_EQ(game.Saved("Star"), 3);
}

// The suite follows kModes, so a mode added there gets its own test. The mode also serves as the
// test's name, which gtest requires to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Level, EveryMode, testing::ValuesIn(LevelPlay::kModes),
                         [](const auto& info) { return std::string(info.param); });

TEST(Level, IgnoringTheWishGivesNoStarAndTheResultComesBackWhole) {
  Journey game;
  LevelPlay play(game);
  // The steps are taken one by one instead of with PlayToResult, so that a garment nobody asked
  // for can be picked.
  play.Begin();
  play.TapCell("Group/ClothGroup", 3);  // no first client asks for this one
  play.Next();
  play.Paint();
  play.AddLaces();
  play.TakePhotos();
  EXPECT_EQ(game.Temp("ThisStar"), 0);
  EXPECT_FALSE(game.Active("GameOverGUI/Title"));
  // Keeps the box of the first result. The panel must have the same place and size when a second
  // level opens it again, so nothing may be left over from its first showing.
  const auto first = game.Node("GameOverGUI/Info");
  play.Collect();
  play.LeaveReward();

  play.PlayToResult();
  const auto second = game.Node("GameOverGUI/Info");
  EXPECT_EQ(second.at, first.at);
  EXPECT_EQ(second.size, first.size);
}

/// Leaves the game on a scene's requirement step, with the panel "VipRequire" or "RandomRequire".
void MeetSceneClient(Journey& game, const std::string& panel) {
  // The lambda plays up to the requirement step and reports whether the wanted panel came up
  // there. Its LevelPlay ends with it, so callers make their own on the same game.
  SeekSeed(game, LevelPlay::VeteranSave(), [&] {
    LevelPlay play(game);
    play.Begin("Pub");
    play.TapCell("Picker", 0);
    play.Next();
    return game.Active(panel);
  });
}

// Expects the game on the paint step, with any scene wish already settled. It makes its own
// LevelPlay, so the wish followed for the items can differ from the one followed for the look. The
// stars are read on the result screen, before anything is collected.
int StarsAfterFinishing(Journey& game, Wish wish) {
  LevelPlay play(game, wish);
  play.Paint();
  play.AddLaces();
  play.TakePhotos();
  return game.Temp("ThisStar");
}

TEST(Level, InASceneTheLookThatWasMeantIsWorthOneStarAndItsItemsTwo) {
  // The look is used by the LevelPlay that settles the wish, the items by the one that paints and
  // adds laces. For a VipRequire client the two parts add up: 0 for neither, 1 for the look, 2 for
  // the items.
  struct Case {
    const char* client;
    Wish look, items;
    int stars;
  };
  // A random client has one look only, so accepting the order already earns its star.
  for (const auto& [client, look, items, stars] :
       {Case{"VipRequire", Wish::Ignore, Wish::Ignore, 0},
        Case{"VipRequire", Wish::Meet, Wish::Ignore, 1},
        Case{"VipRequire", Wish::Ignore, Wish::Meet, 2},
        Case{"RandomRequire", Wish::Meet, Wish::Ignore, 1}}) {
    Journey game;
    MeetSceneClient(game, client);
    LevelPlay(game, look).SettleWish();
    EXPECT_EQ(StarsAfterFinishing(game, items), stars) << client;
  }
}

TEST(Level, DecliningARandomClientBringsAnotherWhoCanBePleased) {
  Journey game;
  MeetSceneClient(game, "RandomRequire");
  LevelPlay play(game, Wish::Meet);
  // A refusal leads back to the garment step, so a garment must be picked again before the next
  // client shows. The limit of 20 ends the loop if random clients keep coming; the ASSERT after it
  // then stops the test before SettleWish.
  for (int declined = 0; declined < 20 && game.Active("RandomRequire"); ++declined) {
    game.Tap("RandomRequire/Cancle");
    game.Wait(1);
    ASSERT_TRUE(game.Active("Group/ClothGroup_Scene"));
    EXPECT_THAT(game.Targets("/NextBtn"), testing::IsEmpty()) << "the garment is chosen anew";
    play.TapCell("Picker", 0);
    play.Next();
  }
  ASSERT_TRUE(game.Active("VipRequire"));
  play.SettleWish();
  EXPECT_EQ(StarsAfterFinishing(game, Wish::Meet), 3);
}

TEST(Level, AClientWhoAsksForNothingGivesTwoStarsAndPays) {
  Journey game;
  game.PrepareSave(LevelPlay::VeteranSave());
  // CancelBtn on the start screen brings another client. After 100 tries without one who asks for
  // nothing, the loop gives up and the ASSERT below ends the test.
  for (int skips = 0; skips < 100 && !game.Active("Bubble/Kind/Nothing"); ++skips) {
    game.Tap("CancelBtn");
  }
  LevelPlay play(game);
  play.Begin();
  ASSERT_TRUE(game.Active("RequireItem1/Nothing"));
  EXPECT_NE(game.Text("RequireItem1/Nothing/Text"), "");
  game.Shot("free-hand");
  play.ChooseGarment();
  // Wish::Ignore earns nothing from a VipRequire client whose look was missed too, but here there
  // is no wish to miss, so two stars are due.
  EXPECT_EQ(StarsAfterFinishing(game, Wish::Ignore), 2);
  play.Collect();
  play.LeaveReward();
  EXPECT_GT(game.Saved("Gold"), LevelPlay::VeteranSave()["Gold"]);
}

TEST(Level, BrushesAndLacesStillCountAfterStepsBack) {
  Journey game({.set = {"PaintOnModel=true"}});
  LevelPlay play(game, Wish::Meet);
  play.Begin();
  play.ChooseGarment();
  play.Next();
  // Goes back from the laces to the paint and from there to the garment, before any stroke was
  // made. The second pass alone must then earn all three stars.
  game.Tap("BuffGroup/LastBtn");
  game.Tap("PaintGroup/LastBtn");
  game.Wait(1);
  play.ChooseGarment();
  play.Paint();
  play.AddLaces();
  play.TakePhotos();
  EXPECT_EQ(game.Temp("ThisStar"), 3);
}

struct StepButtonCase {
  const char* name;
  const char* mode;
  const char* paintOnModel;
};

// Lets gtest print a failing case by its name; without it the struct would be shown as raw bytes.
void PrintTo(const StepButtonCase& c, std::ostream* out) { *out << c.name; }

class StepButtons : public testing::TestWithParam<StepButtonCase> {};

// The next step's buttons stand where this step's do, and a player who taps twice means one step.
// A curtain hides the start of the paint step and of a scene's laces, but not of the other laces or
// of a scene's wish.
TEST_P(StepButtons, TakeADoubleTapForOneStep) {
  const auto [name, mode, onModel] = GetParam();
  Journey game({.set = {std::string("PaintOnModel=") + onModel}});
  game.PrepareSave(LevelPlay::VeteranSave());
  LevelPlay play(game);
  play.Begin(mode);
  // A plain mode goes from the garment straight to the paint, a scene has the wish step in
  // between. The panel that is active now decides which paths the rest of the test uses.
  const bool scene = game.Active("Group/ClothGroup_Scene");
  const std::string garment = scene ? "Group/ClothGroup_Scene" : "Group/ClothGroup";
  const std::string wish = "Group/RequireGroup";
  const auto doubleTap = [&](const std::string& button, float gap) {
    // The place is read once, before the first tap. The button may be gone by the second, which
    // has to hit whatever stands there by then, so both taps go to a point and not to a path.
    const engine::Vec2 at = game.Node(button).at;
    game.TapAt(at);
    game.Wait(gap);
    game.TapAt(at);
    game.Wait(1);
  };
  for (const float gap : {0.1f, 0.2f, 0.3f}) {
    SCOPED_TRACE(testing::Message() << gap << " s apart");
    play.TapCell("Picker", 0);
    doubleTap(garment + "/NextBtn", gap);
    // One step from the garment is the wish in a scene and the paint elsewhere. Had the second tap
    // counted too, a plain mode would already be at the laces.
    ASSERT_TRUE(game.Active(scene ? wish : "Group/PaintGroup"));
    if (scene) play.SettleWish();
    doubleTap("PaintGroup/Parent/NextBtn", gap);
    ASSERT_TRUE(game.Active("Group/BuffGroup"));
    game.Tap("BuffGroup/LastBtn");
    game.Wait(1);
    doubleTap("PaintGroup/LastBtn", gap);
    ASSERT_TRUE(game.Active(scene ? wish : garment));
    // A scene is still one step short of the garment here. Both kinds must end the round there,
    // because the next gap starts by picking from it.
    if (scene) game.Tap("RequireGroup/LastBtn");
    game.Wait(1);
  }
  play.ChooseGarment();
  play.Paint();
  play.AddLaces();
  game.Until("GUIParent/TakePhotoGUI");
}

// Crosses a plain mode and a scene with both settings of PaintOnModel, since the screens and their
// curtains differ between them.
INSTANTIATE_TEST_SUITE_P(Level, StepButtons,
                         testing::Values(StepButtonCase{"Flat", "Color", "false"},
                                         StepButtonCase{"OnModel", "Color", "true"},
                                         StepButtonCase{"SceneFlat", "Pub", "false"},
                                         StepButtonCase{"SceneOnModel", "Pub", "true"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Level, TheReducedScreenPlaysAPlainModeAndAScene) {
  Journey game({.set = {"GameGUI_Video=true"}});
  game.PrepareSave(LevelPlay::VeteranSave());
  LevelPlay play(game);
  play.PlayWhole("Normal");
  play.PlayWhole("Beach");
  // Each finished level adds one to DemoLevel, so the two played here make 12 out of 10. Another
  // starting level in VeteranSave would change this number.
  EXPECT_EQ(game.Saved("DemoLevel"), 12);
}

TEST(Level, AGalleryPictureBecomesAStampAndABadFileLeavesItAsItWas) {
  Journey game;
  LevelPlay play(game);
  play.Begin();
  play.ChooseGarment();
  const auto file = game.DataFolder() / "picked.png";
  // Each call overwrites the same file. The stream is a temporary that closes at the end of its
  // statement, so the bytes are complete before the game is given the path.
  const auto pick = [&](const std::string& bytes) {
    std::ofstream(file) << bytes;
    game.Pick(file);
    game.TapAt(game.Node("Gallery/Item/ChooseImage").at);
    game.Wait(0.5f);
  };
  // It is decoded on another core, which may take longer than the wait.
  pick(engine::EncodePng(engine::Bitmap(3000, 2000, {0, 0, 255, 255})));
  game.Until("Gallery/Item/Choose");
  game.Tap("Chartlet/CloseBtn");
  EXPECT_FALSE(game.Active("Gallery/Item/Choose"));

  // The cut and the oversized file are both made from this one. A PNG has 8 bytes of signature and
  // 8 of chunk length and type before its width and height, so these fill bytes 16 to 23, high
  // byte first; 0x7530 is 30,000.
  const std::string red = engine::EncodePng(engine::Bitmap(64, 64, {255, 0, 0, 255}));
  // Its header claims 30,000 pixels each way.
  const auto giant = std::string(red).replace(16, 8, std::string("\0\0\x75\x30\0\0\x75\x30", 8));
  // As a reader found it: a wrong restart marker, and a bogus Huffman table later on.
  const std::string damaged =
      WithBogusHuffmanTable(WithWrongRestart(EncodeJpeg(engine::Bitmap(400, 200, {255, 0, 0, 255}),
                                                        {.progressive = true, .restartRows = 1})),
                            3);
  for (const std::string& bytes :
       {std::string("no picture"), red.substr(0, red.size() / 2), giant, damaged}) {
    // The whole log is compared, so each bad file must add exactly one line, and the stamp panel
    // must stay closed.
    pick(bytes);
    EXPECT_EQ(game.TakeLog(), std::vector{"Texture Path Erro:" + file.string()});
    EXPECT_FALSE(game.Active("Chartlet"));
  }

  game.Tap("Gallery/Item/Unlock");
  // Taken while the panel is open, as the stamp is looked for at this point after PaintBtn. The
  // good picture was blue and the broken ones red, so little red and much blue there means the
  // first picture is still the stamp.
  const engine::IVec2 middle = game.Node("Chartlet").at;
  game.Tap("Chartlet/PaintBtn");
  const engine::Color32 cloth = game.Shot("stamped").At(middle.x, middle.y);
  EXPECT_LT(cloth.r, 40);
  EXPECT_GT(cloth.b, 180);
}

TEST(Level, ThePlainBrushesOfAnotherTabScrollAndCanBeChosen) {
  Journey game({.set = {"GameGUI_Video=true"}});
  LevelPlay play(game);
  play.Begin();
  play.ChooseGarment();
  game.Tap("Tabs/ReplaceImage");
  const std::string cell = "ReplaceImage/Item/Scroll View/Viewport/Content/Item(Clone)[3]";
  const engine::Vec2 before = game.Node(cell).at;
  // The drag starts on the cell itself and moves 150 to the left. The cell must follow by more
  // than 100, which leaves some room for a drag that does not carry over in full.
  game.Drag(before, before - engine::Vec2(150, 0), 1);
  EXPECT_LT(game.Node(cell).at.x, before.x - 100);
  game.Wait(2);
  play.TapCell("Brushes/ReplaceImage", 0);
  EXPECT_EQ(game.Temp("StepSubType"), 12);
}

TEST(Level, ThePaintPanelSlidesAwayAndTurnsRoundHalfWay) {
  Journey game;
  game.PrepareSave(LevelPlay::VeteranSave());
  LevelPlay play(game);
  play.Begin("Normal");
  play.ChooseGarment();
  game.Tap("Tabs/ReplaceImage");
  game.Wait(1);
  EXPECT_TRUE(game.Active("Tabs/ReplaceImage/Choose"));
  play.TapCell("Brushes", 2);
  EXPECT_EQ(game.Temp("StepSubType"), 12);

  const auto rest = game.Node("Parent/NextBtn").at;
  game.Tap("PaintGroup/Btn");
  // The second press comes 0.1 s after the first, while the panel is still sliding. It must turn
  // back and stop exactly where it started; a third press, left alone, takes it off the screen
  // with nothing left to touch.
  game.Wait(0.1f);
  game.Tap("PaintGroup/Btn");
  game.Wait(1);
  EXPECT_EQ(game.Node("Parent/NextBtn").at, rest);
  game.Tap("PaintGroup/Btn");
  game.Wait(1);
  EXPECT_TRUE(game.Targets("PaintGroup/Parent").empty());
  game.Shot("away");
}

TEST(Level, ASwipeTurnsTheClientAsFarOnATallScreen) {
  // Where her left hand stands, in screen widths from the middle, after a swipe of a third of the
  // screen on the garment step.
  const auto handAfterSwipe = [](engine::IVec2 size) {
    Journey game({.size = size});
    game.PrepareSave(LevelPlay::VeteranSave());
    LevelPlay play(game);
    play.Begin("Normal");
    game.Wait(2);
    const std::string hand = "Player/Bip001/Pelvis/Spine/Chest/ShoulderL/UpperArmL/ForearmL/HandL";
    const engine::Vec2 from(size.x * 0.66f, size.y * 0.55f);
    game.Drag(from, from - engine::Vec2(size.x / 3.f, 0), 0.5f);
    game.Wait(0.5f);
    // Measured from the middle and divided by the width, so that screens can be compared: x = 540
    // on a width of 720 and x = 810 on 1080 both give 0.25. The tolerance of 0.02 is about 14
    // pixels on the narrow screen.
    return (game.Node(hand).at.x - size.x / 2.f) / size.x;
  };
  EXPECT_NEAR(handAfterSwipe({1080, 2340}), handAfterSwipe({720, 1280}), 0.02);
}

struct Look {
  const char* name;
  const char* mode;
  Journey::Options options;
};

void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

class EveryScreen : public testing::TestWithParam<Look> {};

// A shot fails on any text that does not fit.
TEST_P(EveryScreen, HasRoomForItsTexts) {
  Journey game(GetParam().options);
  game.PrepareSave(LevelPlay::VeteranSave());
  LevelPlay play(game);
  play.Begin(GetParam().mode);
  play.TapCell("Picker", 0);
  game.Wait(1);
  game.Shot("1-garment");
  play.Next();
  // Plain modes have no wish step and go on to the paint, so they take no second shot.
  if (game.Active("RequireGroup")) {
    game.Shot("2-wish");
    play.SettleWish();
  }
  play.Stroke();
  // Opens the list of a fixed item and picks its third entry, so that the paint shot includes the
  // result of a choice.
  if (game.Active("RequireItem2/Fixed")) {
    game.Tap("RequireItem2/Fixed/BG");
    game.Wait(0.5f);
    game.Tap("RequireItem2/Fixed/BG/Group/Item(Clone)[2]");
    game.Wait(1);
  }
  game.Shot("3-paint");
  play.Next();
  game.Shot("4-laces");
  play.Next();
  play.TakePhotos();
  game.Wait(2);
  game.Shot("5-result");
  play.Collect();
  game.Wait(3);
  game.Shot("6-reward");
}

// Options that a look does not name keep their defaults.
INSTANTIATE_TEST_SUITE_P(
    Level, EveryScreen,
    testing::Values(Look{"Scene", "Pub", {.seed = 2}},
                    Look{"TallScene", "Beach", {.size = {1080, 2340}}},
                    Look{"OnModel", "Normal", {.set = {"PaintOnModel=true"}}},
                    Look{"Reduced", "Home", {.seed = 3, .set = {"GameGUI_Video=true"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Level, TabsArrowsAndPreviewsAgreeOnThePage) {
  Journey game;
  LevelPlay play(game);
  play.Begin();
  play.ChooseGarment();  // a top and a skirt, each with a front and a back
  EXPECT_FALSE(game.Active("Item(Clone)/LBtn"));
  EXPECT_TRUE(game.Active("Btn(Clone)[0]/Choose"));

  // The pages run top front, top back, skirt front, skirt back. Two steps right from page 0 reach
  // page 2, the skirt's first, so the second tab must light up. Page 3 is the last and has no
  // right arrow, and the first tab leads back to page 0.
  game.Tap("Item(Clone)/RBtn");
  game.Tap("Item(Clone)/RBtn");
  EXPECT_TRUE(game.Active("Btn(Clone)[1]/Choose"));
  EXPECT_TRUE(game.Active("ViewPoint/Content/Item(Clone)[2]/Choose"));

  game.Tap("ViewPoint/Content/Item(Clone)[3]");
  EXPECT_FALSE(game.Active("Item(Clone)/RBtn"));
  game.Tap("Btn(Clone)[0]");
  EXPECT_TRUE(game.Active("ViewPoint/Content/Item(Clone)[0]/Choose"));
}

// She faces the screen while her left shoulder is on its right.
bool FacesFront(Journey& game) {
  const std::string chest = "Player/Bip001/Pelvis/Spine/Chest/";
  return game.Node(chest + "ShoulderL/UpperArmL").at.x >
         game.Node(chest + "ShoulderR/UpperArmR").at.x;
}

TEST(Level, EveryBackPageTurnsHerRoundAndEveryFrontPageBack) {
  Journey game({.set = {"AllFree=true"}});
  LevelPlay play(game);
  play.Begin();
  // Their pieces: a top and a skirt; a jumpsuit; a top with straps and trousers; a top and briefs.
  for (const size_t garment : {0, 1, 2, 4}) {
    play.TapCell("Group/ClothGroup", garment);
    play.Next();
    const auto pages = game.Targets("ViewPoint/Content/Item(Clone)");
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_GE(pages.size(), 2u);
    for (const Journey::Box& page : pages) {
      game.TapAt(page.at);
      game.Wait(1);
      // Each page's own Front mark says which way she should face, so the loop needs no fixed
      // order of pages and fits garments of one piece or two.
      EXPECT_EQ(FacesFront(game), game.Active(page.path + "/Side/Front"))
          << page.path << " of garment " << garment << ", piece " << game.Temp("ClothSubType");
    }
    game.Tap("PaintGroup/LastBtn");
    game.Wait(1);
  }
}

}  // namespace
