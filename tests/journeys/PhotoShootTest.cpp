/*
 * Takes the three photos at the end of a level and compares the saved pictures with the gallery,
 * the screen and the backdrop. The fixture plays up to the photo screen, after which a test snaps,
 * opens the choice and picks a shot, or leaves all that to TakePhotos. The pictures of a design
 * are found through SaveClothID, so they can be read only once a design has been saved.
 */
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "support/Designs.h"
#include "support/Journey.h"
#include "support/LevelPlay.h"

namespace {

using engine::Bitmap;
using testing::HasSubstr;

class PhotoShoot : public testing::Test {
 protected:
  void PlayToShoot(const std::string& mode = "Color") {
    play.Begin(mode);
    play.ChooseGarment();
    play.Paint();
    play.AddLaces();
    game.Until("TakePhotoGUI");
  }

  // The wait comes first because the shutter rests after a shot and ignores an early press.
  void Snap() {
    game.Wait(1.5f);
    game.Tap("Btn/PhotoBtn");
  }

  void Choose(const std::string& shot) {
    game.Tap("ImageParent/" + shot);
    game.Until("GameOverGUI");
  }

  /// Of the design just saved.
  std::string Garment() { return game.Temp("SaveClothID"); }
  Bitmap Picture(const std::string& name) {
    return ReadPicture(game.DataFolder() / (name + ".png"));
  }
  Bitmap Photo() { return Picture("ClothIcon_" + Garment() + "_1"); }
  // Directory order is unspecified, so the files are sorted by name. The index counts from 0, and
  // Shot2 is therefore picture 1.
  Bitmap GalleryPicture(size_t index) {
    std::vector files(std::filesystem::directory_iterator(game.DataFolder() / "gallery/Fabrimo"),
                      {});
    std::ranges::sort(files, {}, [](const auto& file) { return file.path().stem(); });
    return ReadPicture(files.at(index));
  }

  // Must stay above play, which is built from it: members are initialised in the order of their
  // declaration.
  Journey game;
  LevelPlay play{game};
};

TEST_F(PhotoShoot, ThreeShotsAreTakenAndTheChosenOneBecomesTheDesign) {
  PlayToShoot();
  const auto count = [&] { return game.Text("Info/Photo/Count/Text"); };
  const engine::Vec2 shutter = game.Node("Btn/PhotoBtn").at;
  EXPECT_EQ(count(), "0/3");
  Snap();
  game.Wait(0.15f);
  game.TapAt(shutter);
  EXPECT_EQ(count(), "1/3") << "the shutter rests between shots";
  game.Shot("snap");
  // Three more presses follow the first shot, one too many, and the count must stop at 3. The drag
  // before each press passes the time the shutter rests.
  for (int press = 0; press < 3; ++press) {
    game.Drag({300, 700}, {360, 700}, 0.8f);
    game.TapAt(shutter);
  }
  EXPECT_EQ(count(), "3/3");
  game.Shot("shooting");

  game.Tap("Info/ChoosePhoto/Button");
  game.Wait(0.5f);
  game.Shot("choosing");
  Choose("Shot2");
  EXPECT_EQ(Photo(), GalleryPicture(1));
  EXPECT_NE(Photo(), GalleryPicture(0));
  EXPECT_EQ(Photo().Size(), engine::IVec2(600, 1000));
  EXPECT_FALSE(exists(game.DataFolder() / ("ClothSceneIcon_" + Garment() + ".png")));

  EXPECT_EQ(game.Saved("ClothSubListSkirt"), Journey::Json({{"1", Garment()}}));
  const std::string skirt = "Skirt_" + Garment();
  EXPECT_NE(Picture(skirt + "_1_1"), Picture(skirt + "_2_1"));

  play.Collect();
  play.LeaveReward();
  // The ranking's mark appears on a later date, and opening the ranking once must clear it.
  game.options.date = "2025-03-11";
  game.Restart();
  game.Until("PhotoGUIBtn/Hot");
  game.Tap("PhotoGUIBtn");
  game.Wait(1);
  game.Shot("ranking");
  EXPECT_THAT(game.Targets("ShareBtn"), testing::SizeIs(1));
  game.Tap("GroupRank/BackBtn");
  EXPECT_FALSE(game.Active("PhotoGUIBtn/Hot"));
}

TEST_F(PhotoShoot, ASceneAlsoKeepsTheFigureAloneAndABlockedGalleryIsLogged) {
  game.PrepareSave({{"ModeUnlockPub", true}, {"DemoLevel", 10}});
  // A plain file stands where the gallery folder should be, so no photo can be saved there. The
  // level has to log this and go on.
  ASSERT_FALSE(engine::ReplaceFile(game.DataFolder() / "gallery", "in the way"));
  PlayToShoot("Pub");
  for (int shot = 0; shot < 3; ++shot) Snap();
  game.Tap("Info/ChoosePhoto/Button");
  EXPECT_THAT(game.TakeLog(), testing::Contains(HasSubstr("Media save result: False")));
  Choose("Shot3");

  const Bitmap figure = Picture("ClothSceneIcon_" + Garment());
  // The point near the left edge shows only background, so it is clear in the figure's picture and
  // opaque in the photo. The other point lies on the figure and must be the same in both.
  EXPECT_EQ(figure.At(20, 500).a, 0);
  EXPECT_EQ(figure.At(300, 620), Photo().At(300, 620));
  EXPECT_EQ(Photo().At(20, 500).a, 255);
}

TEST_F(PhotoShoot, OnATallScreenThePhotoIsStillWhatTheViewfinderHolds) {
  game.options.size = {720, 1560};
  PlayToShoot();
  game.Wait(5);
  const Bitmap screen = game.Shot("tall");
  const auto crop = game.Node("TakePhotoGUI/Frame/Image");
  const Bitmap framed = screen.Cropped(crop.at - crop.size / 2.f, crop.size);
  play.TakePhotos();

  // Down the left side, clear of the figure and of the viewfinder's corners.
  const Bitmap photo = Photo();
  for (int y = 100; y < 900; y += 8) ASSERT_NEAR(photo.At(12, y).g, framed.At(12, y).g, 12) << y;
}

TEST_F(PhotoShoot, ABoughtAndTintedBackgroundShowsInThePhoto) {
  // Enough for the runway at 400, which leaves 50, too little for the next one. The first tap only
  // buys; the second makes it the background.
  game.PrepareSave({{"Gold", 450}});
  PlayToShoot();
  game.Wait(3);
  game.Tap("Btn/BGBtn");
  game.Wait(0.5f);
  game.Shot("backgrounds");

  for (int flick = 0; flick < 3; ++flick) game.Drag({700, 200}, {20, 200});
  game.Wait(2);
  // The stage never draws this one by chance.
  const engine::Vec2 runway(400, 200);
  game.TapAt(runway);
  EXPECT_EQ(game.Saved("Gold"), 50);
  EXPECT_EQ(game.Saved("MapBGID"), nullptr);
  game.TapAt(runway);
  EXPECT_EQ(game.Saved("MapBGID"), "Runway");
  game.TapAt({600, 200});
  EXPECT_EQ(game.Saved("MapBGBallroom"), nullptr) << "too dear";
  game.Shot("chosen");

  // Full yellow takes all the blue out of the picture and leaves the rest.
  game.Tap("MapGUI/TintBtn");
  game.Wait(0.1f);
  const auto square = game.Node("ColorPick/Saturation");
  // The drag starts at the centre and runs a full size further, beyond the corner, so it ends at
  // the limit of the square.
  game.Drag(square.at, square.at + square.size);
  const auto strip = game.Node("ColorPick/Hue");
  // A third of the height above the centre is a sixth from the top, and a sixth of the hue circle
  // is 60 degrees, which is yellow.
  game.TapAt(strip.at - engine::Vec2(0, strip.size.y / 3));
  game.Tap("Save/Btn");
  game.Tap("Save/ApplyBtn");
  game.Shot("tint");
  game.Tap("MapGUI/BackBtn");
  play.TakePhotos();

  const Bitmap backdrop = ReadPicture(BakedAssets() / "Resources/Images/BackgroundRunway.png");
  // The photo's corner lies at (180, 364) in the backdrop, so its point (10, 990) is compared with
  // (190, 1354) there.
  const engine::Color32 plain = backdrop.At(180 + 10, 364 + 990);
  const engine::Color32 tinted = Photo().At(10, 990);
  EXPECT_NEAR(tinted.r, plain.r, 6);
  EXPECT_NEAR(tinted.g, plain.g, 6);
  EXPECT_EQ(tinted.b, 0);
}

}  // namespace
