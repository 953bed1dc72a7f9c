/*
 * Builds saved values for a list of designs, and moves bitmaps to and from PNG files, with
 * failures turned into exceptions.
 */
#include "support/Designs.h"

#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/Png.h"

engine::Json SaveWithDesigns(const std::vector<int>& hearts) {
  // The hearts {5, 0} give Heart_1_1 = 5 and Heart_1_2 = 0; the counter is then 2, the last index
  // in use.
  engine::Json save = {{"RankClothIndex", hearts.size()}};
  for (size_t i = 0; i < hearts.size(); ++i) {
    const std::string index = std::to_string(i + 1);
    save["RankClothList2D"][index] = "1";
    save["ClothDataList2D"]["Star_1_" + index] = 3;
    save["ClothDataList2D"]["Heart_1_" + index] = hearts[i];
  }
  return save;
}

void WritePicture(const std::filesystem::path& file, const engine::Bitmap& picture) {
  if (const auto error = engine::ReplaceFile(file, engine::EncodePng(picture))) {
    throw std::system_error(error, "Cannot write " + file.string());
  }
}

engine::Bitmap ReadPicture(const std::filesystem::path& file) {
  // A file that cannot be read is decoded as no bytes at all, so both failures end in the one
  // throw below.
  auto image = engine::DecodePng(engine::ReadFile(file).value_or(""));
  if (!image) throw std::runtime_error("Cannot read " + file.string());
  return std::move(image->bitmap);
}
