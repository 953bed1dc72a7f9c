/*
 * Turns a bitmap into the bytes of a PNG or a BMP of a requested kind, for tests. The PNG side
 * lays out every buffer in a plan first, then lets libpng write it through a callback that appends
 * to one string. The BMP side builds pixels, colour table and header as separate strings, because
 * the file header in front of them needs their sizes. Both sides look colours up in the same way
 * and pack indices with the same function. Bitmap rows count from the bottom, so the PNG walks
 * them downwards and the BMP upwards.
 */
#include "support/PictureKinds.h"

#include <png.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "support/PictureFiles.h"

namespace engine::test_pictures {

namespace {

/// The picture's distinct colours in the order met; no more than `most`.
std::vector<Color32> PaletteOf(const Bitmap& picture, size_t most) {
  std::vector<Color32> palette;
  for (const Color32 texel : picture.Pixels()) {
    if (std::ranges::find(palette, texel) == palette.end()) palette.push_back(texel);
  }
  // Exactly `most` colours still pass: at 1 bit a texel two fit and a third is refused. After this
  // each index fits into its bits.
  Require(palette.size() <= most, "more colours than the palette holds");
  return palette;
}

uint8_t IndexIn(const std::vector<Color32>& palette, Color32 texel) {
  // The texel must be in the palette; a missing one would give the palette's size, an index past
  // its end.
  return uint8_t(std::ranges::find(palette, texel) - palette.begin());
}

uint8_t Luminance(Color32 colour) {
  // The weights add up to 1000 and the 500 rounds to the nearest: white gives 255, pure red 76745
  // / 1000 = 76.
  return uint8_t((colour.r * 299 + colour.g * 587 + colour.b * 114 + 500) / 1000);
}

/// Row `y` of `picture`, from the bottom, in the palette's indices of `depth` bits each, the
/// first texel in the highest bits of its byte.
std::string PackedRow(const Bitmap& picture, int y, const std::vector<Color32>& palette,
                      int depth) {
  // Bits are rounded up to whole bytes: 3 texels of 4 bits take (12 + 7) / 8 = 2. The bytes must
  // start at zero, since the indices are only OR-ed in.
  std::string row((size_t(picture.Width()) * depth + 7) / 8, '\0');
  for (int x = 0; x < picture.Width(); ++x) {
    const int bit = x * depth;
    // At depth 2 texel 5 begins at bit 10, which is byte 1 with a shift of 8 - 2 - 2 = 4. At depth
    // 8 the shift is 0.
    row[bit / 8] = char(row[bit / 8] | IndexIn(palette, picture.At(x, y)) << (8 - depth - bit % 8));
  }
  return row;
}

void AppendPngBytes(png_structp png, png_bytep data, size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
}

/// All that `WritePng` hands to libpng, made beforehand: libpng reports an error by a long jump,
/// which nothing with a destructor may cross.
struct PngPlan {
  int width = 0, height = 0, depth = 8, colourType = 0, interlace = PNG_INTERLACE_NONE;
  std::vector<std::string> rows;
  // Pointers into `rows`, which must neither grow nor move once these are taken.
  std::vector<png_bytep> rowStarts;
  std::vector<png_color> palette;
  // One for each palette entry, or empty when all are opaque, in which case no tRNS chunk is
  // written.
  std::vector<png_byte> alphas;
  std::vector<png_text> texts;
  std::vector<png_sPLT_entry> suggested;
  std::string exif;
};

bool WritePng(png_structp png, png_infop info, PngPlan& plan) {
  // An error in any libpng call below comes back to this line with a value other than zero. The
  // locals that follow are plain arrays and structs, so the jump skips no destructor.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, plan.width, plan.height, plan.depth, plan.colourType, plan.interlace,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!plan.palette.empty()) png_set_PLTE(png, info, plan.palette.data(), int(plan.palette.size()));
  if (!plan.alphas.empty())
    png_set_tRNS(png, info, plan.alphas.data(), int(plan.alphas.size()), nullptr);
  if (!plan.texts.empty()) png_set_text(png, info, plan.texts.data(), int(plan.texts.size()));
  char name[] = "shades";
  png_sPLT_t suggested{name, 8, plan.suggested.data(), int(plan.suggested.size())};
  if (!plan.suggested.empty()) png_set_sPLT(png, info, &suggested, 1);
  png_write_info(png, info);
  // Goes through all Adam7 passes by itself, so interlaced pictures need no other rows than plain
  // ones.
  png_write_image(png, plan.rowStarts.data());
  // Set only now, after the info and the pixels are out, so that `png_write_end` puts the chunk
  // behind the pixels. Set earlier, it would be written in front of them.
  if (!plan.exif.empty()) {
    png_set_eXIf_1(png, info, png_uint_32(plan.exif.size()),
                   reinterpret_cast<png_bytep>(plan.exif.data()));
  }
  png_write_end(png, info);
  return true;
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int length) {
  // Lowest byte first: 300 in 2 bytes becomes 2C 01. Higher bytes that do not fit `length` are
  // dropped, and `length` may be 4 at most.
  for (int i = 0; i < length; ++i) bytes += char(value >> 8 * i);
}

/// A row of palette indices in runs of one index each, then the row's end.
std::string RunLengthRow(const Bitmap& picture, int y, const std::vector<Color32>& palette,
                         int depth) {
  std::string row;
  for (int x = 0; x < picture.Width();) {
    const uint8_t index = IndexIn(palette, picture.At(x, y));
    int run = 1;
    // The count is a single byte, so 300 equal texels become runs of 255 and 45. It is never 0,
    // which would start an escape code.
    while (x + run < picture.Width() && run < 255 &&
           IndexIn(palette, picture.At(x + run, y)) == index) {
      ++run;
    }
    row += char(run);
    // At 4 bits a run's byte holds two texels that alternate, so the index stands in both halves:
    // 3 becomes 0x33.
    row += char(depth == 8 ? index : index << 4 | index);
    x += run;
  }
  return row += std::string(2, '\0');
}

}  // namespace

std::string PngOf(const Bitmap& picture, const PngKind& kind) {
  PngPlan plan;
  plan.width = picture.Width();
  plan.height = picture.Height();
  plan.depth = kind.depth;
  plan.interlace = kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE;
  const std::vector<Color32> palette = kind.colour == PngKind::Palette
                                           ? PaletteOf(picture, size_t(1) << kind.depth)
                                           : std::vector<Color32>();
  for (const Color32 colour : palette) {
    plan.palette.push_back({colour.r, colour.g, colour.b});
    plan.alphas.push_back(colour.a);
  }
  // One translucent colour keeps the whole list, since tRNS matches alphas to palette entries by
  // position. Other colour types have an empty list, for which this holds as well.
  if (std::ranges::all_of(plan.alphas, [](png_byte alpha) { return alpha == 255; })) {
    plan.alphas.clear();
  }
  // In the order of `PngKind::Colour`, whose value is the index here.
  constexpr int kTypes[] = {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGB_ALPHA, PNG_COLOR_TYPE_GRAY,
                            PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_PALETTE};
  plan.colourType = kTypes[kind.colour];
  // PNG stores the top row first.
  for (int y = picture.Height() - 1; y >= 0; --y) {
    if (kind.colour == PngKind::Palette) {
      plan.rows.push_back(PackedRow(picture, y, palette, kind.depth));
      continue;
    }
    std::string& row = plan.rows.emplace_back();
    for (int x = 0; x < picture.Width(); ++x) {
      const Color32 texel = picture.At(x, y);
      std::vector<uint8_t> samples;
      if (kind.colour == PngKind::Grey || kind.colour == PngKind::GreyAlpha) {
        samples = {Luminance(texel)};
      } else {
        samples = {texel.r, texel.g, texel.b};
      }
      if (kind.colour == PngKind::Rgba || kind.colour == PngKind::GreyAlpha) {
        samples.push_back(texel.a);
      }
      // At 16 bits the byte is written twice, so 0x80 becomes 0x8080 and 255 becomes the full
      // 65535.
      for (const uint8_t sample : samples) row.append(kind.depth / 8, char(sample));
    }
  }
  // A loop of its own, because `rows` moves its strings as it grows, and short strings keep their
  // characters inside the object.
  for (std::string& row : plan.rows)
    plan.rowStarts.push_back(reinterpret_cast<png_bytep>(row.data()));

  // Declared outside the condition because `plan.texts` points to them until the picture is
  // written.
  char title[] = "Title", comment[] = "Comment", description[] = "Description";
  char plain[] = "A dress", packed[] = "Sewn in the evening, twice over, twice over",
       english[] = "en", international[] = "Beschreibung";
  if (kind.notes) {
    png_text text{};
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = title;
    text.text = plain;
    plan.texts.push_back(text);
    text.compression = PNG_TEXT_COMPRESSION_zTXt;
    text.key = comment;
    text.text = packed;
    plan.texts.push_back(text);
    // The struct is copied at each push, so this third entry still carries `packed` as its text.
    text.compression = PNG_ITXT_COMPRESSION_NONE;
    text.key = description;
    text.lang = english;
    text.lang_key = international;
    plan.texts.push_back(text);
    for (const Color32 colour : {kRed, kGreen, kBlue}) {
      plan.suggested.push_back({colour.r, colour.g, colour.b, colour.a, 1});
    }
  }
  if (kind.orientation != 0)
    plan.exif = ExifBlock(kind.orientation, EXIF_BYTE_ORDER_INTEL).substr(6);

  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, AppendPngBytes, [](png_structp) {});
  // The result is kept until libpng's structures are freed; only then may a failure leave the
  // function.
  const bool written = WritePng(png, info, plan);
  png_destroy_write_struct(&png, &info);
  Require(written, "libpng refused the picture");
  return bytes;
}

std::string BmpOf(const Bitmap& picture, const BmpKind& kind) {
  const bool indexed = kind.depth <= 8;
  const std::vector<Color32> palette =
      indexed ? PaletteOf(picture, size_t(1) << kind.depth) : std::vector<Color32>();
  std::string pixels;
  for (int y = 0; y < picture.Height(); ++y) {
    if (kind.runLength) {
      pixels += RunLengthRow(picture, y, palette, kind.depth);
      continue;
    }
    std::string row = indexed ? PackedRow(picture, y, palette, kind.depth) : std::string();
    for (int x = 0; x < picture.Width() && !indexed; ++x) {
      const Color32 texel = picture.At(x, y);
      row += {char(texel.b), char(texel.g), char(texel.r)};
      if (kind.depth == 32) row += char(texel.a);
    }
    // Rows fill up to a multiple of 4 bytes: 3 texels of 24 bits are 9 bytes and get 3 zeros. The
    // outer remainder turns 4 into 0 for rows that already fit. Run-length rows skip this.
    pixels += row.append((4 - row.size() % 4) % 4, '\0');
  }
  // The code for the end of the bitmap. The length is given because the literal begins with a zero
  // byte.
  if (kind.runLength) pixels += std::string("\0\1", 2);

  const bool core = kind.header == 12;
  std::string colours;
  for (const Color32 colour : palette) {
    colours += {char(colour.b), char(colour.g), char(colour.r)};
    if (!core) colours += '\0';
  }
  std::string header;
  AppendLittleEndian(header, kind.header, 4);
  AppendLittleEndian(header, picture.Width(), core ? 2 : 4);
  AppendLittleEndian(header, picture.Height(), core ? 2 : 4);
  AppendLittleEndian(header, 1, 2);
  AppendLittleEndian(header, kind.depth, 2);
  if (!core) {
    const bool masks = kind.depth == 32 && kind.header >= 108;
    // 1 is run-length coding at 8 bits, 2 at 4 bits, 3 means bit masks and 0 plain texels. A
    // 32-bit picture under a 40-byte header is plain, with no mask for its alpha.
    const uint32_t coding = kind.runLength ? (kind.depth == 8 ? 1 : 2) : masks ? 3 : 0;
    AppendLittleEndian(header, coding, 4);
    AppendLittleEndian(header, uint32_t(pixels.size()), 4);
    AppendLittleEndian(header, 2835, 4);
    AppendLittleEndian(header, 2835, 4);
    AppendLittleEndian(header, uint32_t(palette.size()), 4);
    AppendLittleEndian(header, 0, 4);
    if (kind.header >= 108) {
      // Red, green, blue, alpha. They fit the bytes written above as blue, green, red, alpha once
      // those are read as one little-endian number.
      for (const uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) {
        AppendLittleEndian(header, masks ? mask : 0, 4);
      }
      header += "BGRs";
      header.append(48, '\0');
    }
    if (kind.header >= 124) {
      AppendLittleEndian(header, 4, 4);
      header.append(12, '\0');
    }
  }
  // The fields add up to 12, or to 40, 40 + 68 = 108 and 108 + 16 = 124; another size, such as 64,
  // fails here.
  Require(header.size() == size_t(kind.header), "no such header");
  // The file header is 14 bytes: two letters and three numbers of 4. A 2 by 2 picture of 24 bits
  // starts its pixels at 14 + 40 = 54 and is 54 + 16 = 70 bytes long.
  const size_t start = 14 + header.size() + colours.size();
  std::string bytes = "BM";
  AppendLittleEndian(bytes, uint32_t(start + pixels.size()), 4);
  AppendLittleEndian(bytes, 0, 4);
  AppendLittleEndian(bytes, uint32_t(start), 4);
  return bytes + header + colours + pixels;
}

}  // namespace engine::test_pictures
