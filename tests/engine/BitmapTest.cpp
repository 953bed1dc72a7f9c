#include "engine/base/Bitmap.h"

#include <gtest/gtest.h>

#include "engine/base/Png.h"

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

TEST(Bitmap, DrawingIsClippedAndShrinkingIgnoresHiddenColour) {
  Bitmap bitmap(2, 2, {0, 255, 0, 0});
  bitmap.Draw(Bitmap(4, 9, kRed), -3, -3);
  EXPECT_EQ(bitmap.At(0, 1), kRed);
  EXPECT_EQ(bitmap.Resized(1, 1).At(0, 0), (Color32{255, 0, 0, 128}));
}

}  // namespace
}  // namespace engine
