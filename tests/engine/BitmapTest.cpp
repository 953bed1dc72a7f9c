/*
 * Covers PNG encoding and decoding, including damaged input, and the clipping and shrinking of
 * bitmaps.
 */
#include "engine/base/Bitmap.h"

#include <gtest/gtest.h>

#include "engine/base/Png.h"
#include "support/ProcessMemory.h"

namespace engine {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};

TEST(Png, KeepsTexelsAndNotesAndRefusesEveryTruncation) {
  Bitmap bitmap(3, 2, {1, 2, 3, 4});
  bitmap.At(2, 0) = kRed;
  const std::string bytes = EncodePng(bitmap, {{"slice", "1 2 3 4"}});
  const auto image = DecodePng(bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->bitmap, bitmap);
  EXPECT_EQ(image->notes.at("slice"), "1 2 3 4");
  for (size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(DecodePng(bytes.substr(0, size)));
}

TEST(Png, RefusesAChunkLongerThanTheRestOfTheFileBeforeMakingRoomForIt) {
  const std::string bytes = EncodePng(Bitmap(3, 2, kRed), {{"slice", "1 2 3 4"}});
  std::string claiming = bytes;
  // A PNG chunk stores its length in the four bytes before its type, highest byte first. This
  // claims almost 2 GB, and the peak memory below shows that no such buffer was filled.
  claiming.replace(bytes.find("tEXt") - 4, 4, "\x7F\xFF\xFF\xF0");
  const double before = ProcessMegabytes("VmRSS:").value();
  ForgetPeakMemory();
  EXPECT_FALSE(DecodePng(claiming));
  EXPECT_FALSE(DecodePngHeader(claiming));
  EXPECT_LT(ProcessMegabytes("VmHWM:").value() - before, 20);
  // The header needs only what comes before the pixels.
  const auto header = DecodePngHeader(bytes.substr(0, bytes.find("IDAT") + 4));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->notes.at("slice"), "1 2 3 4");
}

TEST(Bitmap, DrawingIsClippedAndShrinkingIgnoresHiddenColour) {
  Bitmap bitmap(2, 2, {0, 255, 0, 0});
  bitmap.Draw(Bitmap(4, 9, kRed), -3, -3);
  EXPECT_EQ(bitmap.At(0, 1), kRed);
  // Drawing covers just the left column, so two opaque red texels meet two clear green ones. Alpha
  // averages to 510 / 4, rounded to 128, and the green has no weight because its alpha is 0.
  EXPECT_EQ(bitmap.Resized(1, 1).At(0, 0), (Color32{255, 0, 0, 128}));
}

}  // namespace
}  // namespace engine
