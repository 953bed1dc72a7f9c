/*
 * Encodes pictures of four flat quarters in various JPEG colour spaces and scan layouts, reads
 * them back through ReadJpeg and compares the middle of a quarter with its original colour. Each
 * read goes through a file in a temporary folder.
 */
#include "engine/device/pictures/JpegReader.h"

#include <gmock/gmock.h>

#include "support/Jpegs.h"
#include "support/Paths.h"

namespace engine::gallery {
namespace {

/// Four colours that differ in every channel, one to each quarter, the first at the bottom left.
constexpr Color32 kQuarters[] = {
    {230, 40, 40, 255}, {40, 200, 60, 255}, {50, 60, 220, 255}, {240, 230, 80, 255}};

Bitmap Quarters(int side) {
  Bitmap picture(side, side);
  for (int i = 0; i < 4; ++i) {
    // Quarter 1 lies at the bottom right, 2 at the top left and 3 at the top right. `side` must be
    // even for them to fill the picture.
    picture.Draw(Bitmap(side / 2, side / 2, kQuarters[i]), i % 2 * side / 2, i / 2 * side / 2);
  }
  return picture;
}

Color32 Grey(Color32 colour) {
  // The weights add up to 1000, and 500 rounds to nearest: (230, 40, 40) gives 97310 / 1000 = 97.
  const auto y = uint8_t((colour.r * 299 + colour.g * 587 + colour.b * 114 + 500) / 1000);
  return {y, y, y, 255};
}

MATCHER_P(IsClose, expected, "") {
  // Six levels allow for lossy coding; alpha must match exactly.
  return std::abs(arg.r - expected.r) <= 6 && std::abs(arg.g - expected.g) <= 6 &&
         std::abs(arg.b - expected.b) <= 6 && arg.a == expected.a;
}

class JpegReaderTest : public testing::Test {
 protected:
  std::optional<Bitmap> Read(const std::string& bytes, int least = 1) {
    return ReadJpeg(folder.Write("picture.jpg", bytes),
                    [least](IVec2 size) { return std::optional(glm::min(size, IVec2(least))); });
  }

  TempFolder folder;
};

TEST_F(JpegReaderTest, ShowsEveryColourSpaceInItsOwnColours) {
  struct Case {
    const char* name;
    JpegKind kind;
  };
  const Case cases[] = {
      {"YCbCr", {}},
      {"YCbCr, progressive", {.progressive = true}},
      {"grey", {.space = JpegKind::Grey}},
      {"grey, progressive", {.space = JpegKind::Grey, .progressive = true}},
      {"CMYK", {.space = JpegKind::Cmyk}},
      {"CMYK, progressive", {.space = JpegKind::Cmyk, .progressive = true}},
      {"YCCK", {.space = JpegKind::Ycck}},
      {"YCCK, progressive", {.space = JpegKind::Ycck, .progressive = true}},
      {"CMYK without Adobe's marker", {.space = JpegKind::Cmyk, .adobe = false}},
  };
  for (const Case& c : cases) {
    const auto picture = Read(EncodeJpeg(Quarters(64), c.kind), 64);
    ASSERT_TRUE(picture) << c.name;
    ASSERT_EQ(picture->Size(), IVec2(64)) << c.name;
    for (int i = 0; i < 4; ++i) {
      const Color32 expected = c.kind.space == JpegKind::Grey ? Grey(kQuarters[i]) : kQuarters[i];
      // Samples the middle of each quarter, 16 pixels from its edges, where neighbouring colours
      // do not bleed in.
      EXPECT_THAT(picture->At(i % 2 * 32 + 16, i / 2 * 32 + 16), IsClose(expected))
          << c.name << ", quarter " << i;
    }
  }
}

TEST_F(JpegReaderTest, ReducesAsItDecodesButKeepsTheLeastSize) {
  const auto picture = Read(EncodeJpeg(Quarters(800), {.progressive = true}), 150);
  ASSERT_TRUE(picture);
  // Halving 800 gives 400, 200 and then 100, which would fall below the 150 asked for.
  EXPECT_EQ(picture->Size(), IVec2(200));
  EXPECT_THAT(picture->At(150, 150), IsClose(kQuarters[3]));
}

}  // namespace
}  // namespace engine::gallery
