/*
 * Composes small pictures written as text and compares the result pixel by pixel, so that
 * position, clipping and the icon's alpha limit show up as letters.
 */
#include "gallery/ranking/SharePicture.h"

#include <gtest/gtest.h>

namespace {

using engine::Bitmap;

/// Rows from the top. A character is a pixel's red; "?" is too faint for an icon, "!" just enough.
Bitmap Picture(const std::vector<std::string>& rows) {
  Bitmap picture(rows[0].size(), rows.size());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // Row 0 of a bitmap is its bottom: with four rows, y 0 reads rows[3].
      const uint8_t mark = rows[rows.size() - 1 - y][x];
      picture.At(x, y) = {mark, 0, 0, uint8_t(mark == '?' ? 140 : mark == '!' ? 141 : 255)};
    }
  }
  return picture;
}

const Bitmap kBackground = Picture({"....", "....", "....", "...."});
const Bitmap kPhoto = Picture({"abcdef", "ghijkl", "mnopqr"});

TEST(SharePicture, CentresTheTopOfALargePhotoAndCutsTheIconOut) {
  // The middle columns of the photo's top rows are cd and ij; "?" leaves the i and "!" replaces
  // the j.
  EXPECT_EQ(ComposeSharePicture(kBackground, kPhoto, Picture({"?!"}), {{2, 2}, 1, {1, 1}}),
            Picture({"....", ".cd.", ".i!.", "...."}));
}

TEST(SharePicture, ClipsThePhotoAndTheIconToTheBackground) {
  // At y -1 the icon's lower row falls outside, and at x 3 its second column does, which leaves
  // the 1.
  EXPECT_EQ(ComposeSharePicture(kBackground, kPhoto, Picture({"12", "34"}), {{9, 9}, 2, {3, -1}}),
            Picture({"hijk", "nopq", "....", "...1"}));
}

}  // namespace
