/*
 * Makes clothes in two places that must agree: entries in the `save` held in memory, and dyed
 * pictures in the data folder. `Add` takes the next number from `save`, lists the piece under it
 * and writes two pictures whose names end in it. `Fill` calls `Add` for a fixed list and then sets
 * the unlock flags. The pictures are on disk at once, while storing `save` is left to the caller.
 */
#include "support/ClosetStock.h"

#include <array>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Png.h"
#include "support/Paths.h"

using engine::Color;

namespace {

constexpr int kLaces = 30;
constexpr int kWardrobes = 4;

/// The fabric dyed, with narrow stripes left white.
std::string Dyed(const std::string& fabric, Color dye) {
  const auto file = BakedAssets() / "Resources/Images" / (fabric + ".png");
  engine::Bitmap picture = engine::DecodePng(engine::ReadFile(file).value()).value().bitmap;
  for (int y = 0; y < picture.Height(); ++y) {
    // Of every 48 rows the first 10 keep the fabric's own colour: 0 to 9, 48 to 57 and so on.
    if (y % 48 < 10) continue;
    // Plain arithmetic, because tests are built unoptimised and a full closet has 96 pictures.
    for (engine::Color32 *pixel = &picture.At(0, y), *end = pixel + picture.Width(); pixel != end;
         ++pixel) {
      pixel->r *= dye.r;
      pixel->g *= dye.g;
      pixel->b *= dye.b;
    }
  }
  return engine::EncodePng(picture);
}

}  // namespace

std::string ClosetStock::Add(const std::string& subType, const std::string& id) {
  const std::array<Color, 5> dyes{{{1, .35f, .5f, 1},
                                   {.2f, .3f, .65f, 1},
                                   {1, .8f, .3f, 1},
                                   {.1f, .65f, .6f, 1},
                                   {.6f, .35f, .85f, 1}}};
  // An empty save gives 1; a save that already has pieces goes on from its last number.
  const int number = save.value("RankClothIndex", 0) + 1;
  const std::string index = std::to_string(number);
  save["RankClothIndex"] = number;
  save["ClothSubList" + subType][index] = id;
  // For a first piece "Skirt", "1", Skirt_1_a_V.png becomes Skirt_1_1_1.png and Skirt_1_b_V.png
  // becomes Skirt_1_2_1.png, both in dye 1 % 5 = 1.
  for (const auto& [page, letter] : {std::pair{1, 'a'}, {2, 'b'}}) {
    const std::string png =
        Dyed(fmt::format("{}_{}_{}_V", subType, id, letter), dyes[number % dyes.size()]);
    const auto file = folder_ / fmt::format("{}_{}_{}_{}.png", subType, id, page, index);
    engine::Require(!engine::ReplaceFile(file, png), "a piece's picture cannot be written");
  }
  return index;
}

void ClosetStock::Fill() {
  // An id listed twice becomes two pieces: in an empty stock, Bra 1 gets the numbers 2 and 7.
  const std::vector<std::pair<std::string, std::vector<int>>> pieces{
      {"Bra", {0, 1, 15, 16, 18, 22, 1, 15}},
      {"BraB", {3, 4, 7, 11, 21, 23}},
      {"Gilet", {19, 20}},
      {"Briefs", {16, 22}},
      {"Pants", {3, 15, 19, 23}},
      {"Skirt", {0, 1, 4, 7, 11, 18, 20, 21, 1, 4}},
      {"Jumpsuits", {2, 5, 6, 8, 9, 10, 12, 13, 14, 17, 24, 2, 5, 6, 8, 9}}};
  for (const auto& [subType, ids] : pieces) {
    for (int id : ids) Add(subType, std::to_string(id));
  }
  for (int n = 1; n <= kWardrobes; ++n) save["ClosetUnlock" + std::to_string(n)] = true;
  for (int id = 1; id <= kLaces; ++id) save["UnlockItemBuff" + std::to_string(id)] = true;
}
