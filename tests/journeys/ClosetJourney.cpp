/*
 * Follows designs through the closet: levels fill its slots, pieces are worn, swapped, refused,
 * deleted and photographed, and a paid bay makes room for more. The long journey is one chain in
 * which later steps rely on the slots, gold and worn pieces left by earlier ones, so a step can't
 * be moved or dropped alone. Whether something hangs in a place is read from the node tree, and
 * whether it is a painted design from the pixels. A second test checks the swipe on a tall screen.
 */
#include <gmock/gmock.h>

#include "support/ClosetStock.h"
#include "support/Journey.h"
#include "support/LevelPlay.h"

using engine::Vec2;

namespace {

const std::string kTops = "Bay1/Wardrobe/Parent/Tops/Slot";
const std::string kBottoms = "Bay1/Wardrobe/Parent/Bottoms/Slot";
const std::string kHat = "Bay2/Cabinet/Parent/LaceA/Lace_1";
const std::string kAnklet = "Bay2/Cabinet/Parent/LaceN/Lace_27";

/// The parameter is the setting PaintOnModel.
class ClosetJourney : public testing::TestWithParam<bool> {
 protected:
  void Open() {
    game.Tap("ClosetGUIBtn");
    game.Until("ClosetGUI");
    game.Wait(3);
  }

  void Leave() {
    game.Tap("NoSort/BackBtn");
    game.Until("StartGUI");
  }

  /// Turns the room by an eighth for each bay, to the right when positive.
  void Turn(int bays) {
    // For a positive turn the finger goes from x 625 to 95, for a negative one from 95 to 625: 530
    // units either way. With 0 bays the loop doesn't run.
    const Vec2 from(360 + 265 * glm::sign(bays), 700);
    for (int i = 0; i < std::abs(bays); ++i) game.Drag(from, {720 - from.x, from.y});
  }

  void TapPiece(const std::string& slot) { game.TapAt(game.Node(slot).at - Vec2(0, 70)); }
  void TapLace(const std::string& place) { game.TapAt(game.Node(place).at); }

  // Takes the place's last child as the hanger, so the place must have at least one child.
  std::string HangerIn(const std::string& place) {
    return place + "/" + game.Node(place).children.back();
  }
  // The first check guards HangerIn against a place without children. A hanger that stays behind
  // with an empty ItemParent counts as nothing hanging.
  bool Hangs(const std::string& place) {
    return !game.Node(place).children.empty() &&
           !game.Node(HangerIn(place) + "/ItemParent").children.empty();
  }

  /// How many pixels below the slot have the first brush's rose, which the wardrobe itself lacks.
  int RoseOn(const std::string& slot) {
    // The crop spans 50 to either side and y from 160 to 20 less than the slot's own, which
    // includes the point that TapPiece touches.
    const engine::IVec2 corner = game.Node(slot).at - Vec2(50, 160);
    const engine::Bitmap piece = game.Shot("room").Cropped(corner, {100, 140});
    // Red has to exceed green by more than 70 and blue has to exceed green: (200, 100, 150)
    // counts, (200, 150, 180) does not.
    return std::ranges::count_if(piece.Pixels(),
                                 [](engine::Color32 c) { return c.r > c.g + 70 && c.b > c.g; });
  }

  Journey game{{.set = {GetParam() ? "PaintOnModel=true" : "PaintOnModel=false"}}};
};

TEST_P(ClosetJourney, KeepsWearsDeletesAndPhotographsDesigns) {
  game.PrepareSave({{"Gold", 1000}, {"UnlockItemBuff27", true}});
  LevelPlay(game).PlayWhole();
  LevelPlay(game).PlayWhole();
  EXPECT_TRUE(game.Active("ClosetGUIBtn/Hot"));

  // The game is quit before its save is read and extended, and the extended save is put in place
  // before it comes up again.
  game.Quit();
  ClosetStock stock(game.DataFolder());
  stock.save = game.ReadSave();
  stock.Add("BraB", "3");
  stock.Add("BraB", "4");
  stock.Add("Pants", "19");
  game.PrepareSave(stock.save);
  game.Until("StartGUI");
  game.Wait(2);
  // Kept to show at the end that the way through the closet and the photo shoot puts the podium
  // back.
  const Vec2 podium = game.Node("Podium").at;
  Open();
  EXPECT_GT(RoseOn(kTops + "1"), 100);
  EXPECT_GT(RoseOn(kTops + "2"), 100);

  // A top replaces a top, and trousers replace a skirt.
  const std::string trousers = kBottoms + "1", skirt = kBottoms + "2";
  // Wearing a piece empties its slot, and a piece of the same kind sends the former one back.
  // After these four taps the second top and the trousers are worn, and the first top and the
  // skirt hang again.
  TapPiece(kTops + "1");
  EXPECT_FALSE(Hangs(kTops + "1"));
  TapPiece(kTops + "2");
  TapPiece(skirt);
  TapPiece(trousers);
  EXPECT_TRUE(Hangs(kTops + "1") && Hangs(skirt));
  EXPECT_FALSE(Hangs(kTops + "2") || Hangs(trousers));

  Turn(1);
  TapLace(kHat);
  EXPECT_FALSE(Hangs(kHat));
  // The trousers are still worn, so the anklet is refused and stays in its place. Once RemoveAll
  // has put everything back, the same tap succeeds.
  TapLace(kAnklet);
  game.Wait(0.5f);
  EXPECT_TRUE(Hangs(kAnklet));
  EXPECT_THAT(game.Text("TipText(Clone)/Item/Text"), testing::HasSubstr("doesn't go with"));
  game.Shot("refused");
  game.Tap("NoSort/RemoveAll");
  EXPECT_TRUE(Hangs(kHat) && Hangs(trousers));
  TapLace(kAnklet);
  EXPECT_FALSE(Hangs(kAnklet));
  // Back to the first bay, whose slots the next taps aim at.
  Turn(-1);

  int gold = game.Saved("Gold");
  game.Tap("NoSort/SortBtn");
  TapPiece(kTops + "1");
  game.Wait(0.5f);
  game.Shot("delete");
  game.Tap("SortCloth/DeleteBtn");
  game.Tap("Sort/CancleSortBtn");
  EXPECT_FALSE(Hangs(kTops + "1"));
  // Two levels made two tops, so one entry is left.
  EXPECT_EQ(game.Saved("ClothSubListBra").size(), 1u);
  EXPECT_EQ(game.Saved("Gold"), gold - 20);
  Leave();

  // The next design reuses the deleted piece and its hanger, and the one after finds no room.
  LevelPlay(game).PlayWhole();
  LevelPlay(game).PlayWhole();
  EXPECT_TRUE(game.Active("ClosetGUIBtn/Full"));
  Open();
  EXPECT_TRUE(game.Active(HangerIn(kTops + "1") + "/Hook"));
  EXPECT_GT(RoseOn(kTops + "1"), 100);
  EXPECT_TRUE(game.Active("SortBtn/Full"));

  // The design that found no room is waiting. Unlocking the bay takes 300 gold, hangs that design
  // in its first slot and clears the full mark.
  gold = game.Saved("Gold");
  Turn(2);
  game.Shot("locked");
  game.TapAt(game.Node("Bay3/Wardrobe/Lock").at);
  game.Wait(0.5f);
  game.Shot("unlock");
  game.Tap("UnlockCloset/UnlockBtn");
  EXPECT_EQ(game.Saved("Gold"), gold - 300);
  EXPECT_GT(RoseOn("Bay3/Wardrobe/Parent/Tops/Slot1"), 100);
  EXPECT_FALSE(game.Active("SortBtn/Full"));

  // Wears the piece first, so that there is a design to photograph.
  TapPiece("Bay3/Wardrobe/Parent/Tops/Slot1");
  const int designs = game.Saved("RankClothIndex");
  game.Tap("NoSort/PhotoBtn");
  game.Until("TakePhotoGUI");
  for (int shot = 0; shot < 3; ++shot) {
    game.Wait(1.5f);
    game.Tap("Btn/PhotoBtn");
  }
  game.Until("Info/ChoosePhoto");
  game.Wait(1);
  game.Shot("photos");
  game.Tap("ImageParent/Shot1");
  game.Until("RankGUI");
  EXPECT_EQ(game.Saved("RankClothIndex"), designs + 1);
  game.Wait(1);
  game.TapAt(game.Targets("/BackBtn").at(0).at);
  game.Until("StartGUI");
  game.Wait(1);
  EXPECT_EQ(game.Node("Podium").at, podium);
  EXPECT_FALSE(game.Active("Room/Floor"));
  game.Shot("home");

  LevelPlay(game).PlayWhole();
  Open();
  // Slot1 of this bay is taken, so the next design goes to the second.
  EXPECT_GT(RoseOn("Bay3/Wardrobe/Parent/Tops/Slot2"), 100);
}

TEST(ClosetOnATallScreen, ASwipeAcrossTheScreenTurnsTheRoomByABay) {
  Journey game({.size = {1080, 2340}});
  game.PrepareSave(LevelPlay::VeteranSave());
  game.Tap("ClosetGUIBtn");
  game.Until("ClosetGUI");
  game.Wait(3);
  // The swipe covers 794 pixels, and this width has 1080 / 720 = 1.5 pixels to a unit, so the
  // second bay should arrive where the first one stood.
  const float facing = game.Node("Bay1/Wardrobe").at.x;
  // 530 canvas units, as in the turns above.
  game.Drag({937, 1170}, {143, 1170});
  game.Wait(1);
  EXPECT_NEAR(game.Node("Bay2/Cabinet").at.x, facing, 30);
}

INSTANTIATE_TEST_SUITE_P(, ClosetJourney, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnModel" : "Flat"; });

}  // namespace
