#include <libexif/exif-data.h>
#include <libexif/exif-loader.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/device/pictures/Pictures.h"

namespace engine::gallery {

namespace {

constexpr std::string_view kExifStart("Exif\0\0", 6);

/// Where the stored picture's texel comes from for the upright one's top left texel, and how far a
/// step right and a step down in the upright picture go in the stored one; all from the stored
/// picture's top left, in its last column and row where a coordinate is -1.
struct Turn {
  IVec2 corner, right, down;
};

/// By EXIF orientation; 0, which EXIF does not use, is left as it is, like 1.
constexpr Turn kTurns[] = {
    {{0, 0}, {1, 0}, {0, 1}},     {{0, 0}, {1, 0}, {0, 1}},     {{-1, 0}, {-1, 0}, {0, 1}},
    {{-1, -1}, {-1, 0}, {0, -1}}, {{0, -1}, {1, 0}, {0, -1}},   {{0, 0}, {0, 1}, {1, 0}},
    {{0, -1}, {0, -1}, {1, 0}},   {{-1, -1}, {0, -1}, {-1, 0}}, {{-1, 0}, {0, 1}, {-1, 0}},
};

}  // namespace

int ExifOrientation(std::span<const unsigned char> exif) {
  const std::string_view given(reinterpret_cast<const char*>(exif.data()), exif.size());
  // libexif reads a block only after the words that start a JPEG's APP1.
  const std::string block =
      given.starts_with(kExifStart) ? std::string(given) : std::string(kExifStart) += given;
  const std::unique_ptr<ExifData, void (*)(ExifData*)> data(exif_data_new(), exif_data_unref);
  if (!data) return 1;
  // As the file has it: untouched by libexif's own mending.
  exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
  exif_data_load_data(data.get(), reinterpret_cast<const unsigned char*>(block.data()),
                      unsigned(block.size()));
  const ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
  if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components != 1 || entry->size < 2) {
    return 1;
  }
  const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
  return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

int JpegOrientation(const std::filesystem::path& file) {
  const std::unique_ptr<ExifLoader, void (*)(ExifLoader*)> loader(exif_loader_new(),
                                                                  exif_loader_unref);
  if (!loader) return 1;
  // Stops reading at the segment that holds the EXIF, or at the first that cannot.
  exif_loader_write_file(loader.get(), file.c_str());
  const unsigned char* exif = nullptr;
  unsigned size = 0;
  exif_loader_get_buf(loader.get(), &exif, &size);
  return exif && size ? ExifOrientation({exif, size}) : 1;
}

Bitmap Upright(const Bitmap& stored, int orientation) {
  if (orientation < 2 || orientation > 8) return stored;
  const IVec2 size = stored.Size();
  const Turn& turn = kTurns[orientation];
  const IVec2 upright = turn.right.x != 0 ? size : IVec2(size.y, size.x);
  const IVec2 corner(turn.corner.x < 0 ? size.x - 1 : 0, turn.corner.y < 0 ? size.y - 1 : 0);
  Bitmap picture(upright.x, upright.y);
  for (int y = 0; y < upright.y; ++y) {
    IVec2 from = corner + turn.down * y;
    Color32* row = &picture.At(0, upright.y - 1 - y);
    for (int x = 0; x < upright.x; ++x, from += turn.right) {
      row[x] = stored.At(from.x, size.y - 1 - from.y);
    }
  }
  return picture;
}

Bitmap Squared(const Bitmap& picture) {
  const IVec2 size = picture.Size();
  const int side = std::max(size.x, size.y);
  if (size.x == size.y) return picture;
  Bitmap square(side, side);
  const IVec2 at = (IVec2(side) - size) / 2;
  for (int y = 0; y < size.y; ++y) {
    const auto row = picture.Pixels().subspan(size_t(y) * size.x, size.x);
    std::ranges::copy(row, &square.At(at.x, at.y + y));
  }
  return square;
}

}  // namespace engine::gallery
