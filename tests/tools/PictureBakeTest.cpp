/*
 * Bakes icons from table rows and an SVG frame, then decodes the written PNG and compares single
 * texels. The fixture writes a frame and a rule that applies it to some rows; each test supplies
 * the rows and bakes, at times more than once into the same build folder. That repetition is what
 * shows whether old output is refreshed or removed.
 */
#include <gmock/gmock.h>

#include "baker/pictures/Pictures.h"
#include "engine/base/Png.h"
#include "support/Paths.h"

namespace baker {
namespace {

using engine::Color32;

class FramedPictures : public testing::Test {
 protected:
  // The left half of the frame takes the row's Color and the right half the picture that its
  // Texture names. The rule applies to rows of Kind 1 and names the result after the ID, so row A
  // gives A_I.
  FramedPictures() {
    WriteCloth("blue");
    folder.Write("art/frames/Tag.frame",
                 R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">
  <rect width="4" height="4" fill="rgb({Color})"/>
  <image x="4" width="4" height="4" href="{Texture:picture}"/>
</svg>)svg");
    folder.Write("art/frames/Frames.yaml",
                 R"([{table: Items, where: {Kind: 1}, frame: Tag, name: "{ID}_I"}])");
  }

  void WriteCloth(const std::string& fill) {
    folder.Write("art/Cloth.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
                                  R"(<rect width="4" height="4" fill=")" +
                                      fill + R"("/></svg>)");
  }

  // Replaces the whole table but keeps the build folder, so a second call meets the output of the
  // first.
  void Bake(const std::string& rows) {
    folder.Write("tables/Items.yaml", "all: [" + rows + "]");
    BakePictures(folders);
  }

  // Row 2 lies inside the 4 texel height; x = 1 falls in the coloured left half and x = 6 in the
  // picture.
  Color32 Texel(const std::string& name, int x) {
    return engine::DecodePng(ReadText(folders.Image(name))).value().bitmap.At(x, 2);
  }

  TempFolder folder;
  Folders folders{folder.Path(), folder / "build"};
};

TEST_F(FramedPictures, AnIconFollowsItsRowAndThePictureThatTheRowNames) {
  const std::string rows =
      R"({ID: A, Kind: 1, Color: "255,0,0", Texture: Cloth}, {ID: B, Kind: 2})";
  Bake(rows);
  EXPECT_EQ(Texel("A_I", 1), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(Texel("A_I", 6), (Color32{0, 0, 255, 255}));
  // B has Kind 2, which the rule's where clause leaves out.
  EXPECT_FALSE(exists(folders.Image("B_I")));

  // The row stays the same and just the picture it names changes, so the icon has to be baked
  // again on account of the picture alone.
  WriteCloth("lime");
  Bake(rows);
  EXPECT_EQ(Texel("A_I", 6), (Color32{0, 255, 0, 255}));

  // With no row left, the icon of the earlier bake must be deleted, not merely left unwritten.
  Bake("");
  EXPECT_FALSE(exists(folders.Image("A_I")));
}

TEST_F(FramedPictures, AMissingPictureAndANameUsedTwiceAreRefused) {
  const auto refusal = [](const char* text) {
    return testing::ThrowsMessage<ContentError>(testing::HasSubstr(text));
  };
  const std::string row = R"({ID: A, Kind: 1, Color: "0,0,0", Texture: Cloth})";
  // The same row twice asks for A_I twice. ThrowsMessage calls what it is given, hence the
  // lambdas.
  EXPECT_THAT([&] { Bake(row + "," + row); }, refusal("same name"));
  EXPECT_THAT([&] { Bake(R"({ID: A, Kind: 1, Color: "0,0,0", Texture: Silk})"); },
              refusal("no picture named Silk"));
}

}  // namespace
}  // namespace baker
