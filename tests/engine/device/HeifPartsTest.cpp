// The parts of the HEIC and AVIF reader: the boxes that it reads by hand, and the rows that it
// turns out of libheif's and libavif's planes, beside each library's own RGBA.
#include "engine/device/pictures/HeifPrimary.h"
#include "engine/device/pictures/HeifRows.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/PictureFiles.h"

namespace engine {
namespace {

using namespace test_pictures;
using gallery::HeifRows;

using Context = std::unique_ptr<heif_context, void (*)(heif_context*)>;
using Handle = std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)>;
using Image = std::unique_ptr<heif_image, void (*)(const heif_image*)>;

/// Smooth in every channel, so that the way chroma is sampled barely shows; alpha falls to the
/// right.
Bitmap Gradients(IVec2 size) {
  Bitmap picture(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // The divisions keep every channel within a byte. At 64 by 48, red runs from 20 to 226,
      // green from 230 down to 35 and alpha from 255 down to 9, so no pixel is fully clear.
      picture.At(x, y) = {uint8_t(20 + x * 210 / size.x), uint8_t(230 - y * 200 / size.y),
                          uint8_t(60 + (x + y) * 120 / (size.x + size.y)),
                          uint8_t(255 - x * 250 / size.x)};
    }
  }
  return picture;
}

// Weights colour by alpha before a comparison, so that differences under low alpha count for as
// little as they show. Adding 127 rounds to the nearest level: 200 at alpha 128 becomes 25727 /
// 255 = 100. An alpha of zero makes all colours equal.
Color32 Premultiplied(Color32 colour) {
  const auto part = [&](uint8_t level) { return uint8_t((level * colour.a + 127) / 255); };
  return {part(colour.r), part(colour.g), part(colour.b), colour.a};
}

// Each file is decoded once by libheif into 8-bit RGBA, as the reference, and then once for every
// layout in its list. HeifRows turns each of those images into rows, which may differ from the
// reference by two levels at most.
TEST(HeifRowsTest, MatchLibheifsOwnRgbaOverEveryKindOfPlane) {
  const Bitmap picture = Gradients({64, 48});
  struct Decoding {
    heif_colorspace space;
    heif_chroma chroma;
  };
  // Leaving both undefined lets libheif hand out the planes in the form in which they were coded.
  const Decoding asCoded{heif_colorspace_undefined, heif_chroma_undefined};
  const Decoding ycc420{heif_colorspace_YCbCr, heif_chroma_420};
  const Decoding ycc422{heif_colorspace_YCbCr, heif_chroma_422};
  const Decoding ycc444{heif_colorspace_YCbCr, heif_chroma_444};
  struct Case {
    std::string name;
    HeifCoding coding;
    std::vector<Decoding> decodings;
  };
  const auto av1 = heif_compression_AV1;
  const std::vector<Case> cases = {
      {"HEVC 4:2:0", {}, {asCoded, ycc420, {heif_colorspace_RGB, heif_chroma_interleaved_RGB}}},
      {"HEVC 4:2:2", {.chroma = "422"}, {asCoded, ycc422}},
      {"HEVC 4:4:4", {.chroma = "444"}, {asCoded, ycc444}},
      {"HEVC 10 bits",
       {.bits = 10},
       {asCoded,
        ycc420,
        {heif_colorspace_RGB, heif_chroma_interleaved_RRGGBB_BE},
        {heif_colorspace_RGB, heif_chroma_interleaved_RRGGBB_LE}}},
      {"HEVC with alpha",
       {.alpha = true},
       {asCoded, ycc420, {heif_colorspace_RGB, heif_chroma_interleaved_RRGGBBAA_LE}}},
      {"HEVC 10 bits with alpha",
       {.bits = 10, .alpha = true},
       {asCoded, {heif_colorspace_RGB, heif_chroma_interleaved_RRGGBBAA_BE}}},
      {"HEVC premultiplied", {.alpha = true, .premultiplied = true}, {asCoded, ycc420}},
      {"HEVC BT.709, limited range",
       {.matrix = heif_matrix_coefficients_ITU_R_BT_709_5, .fullRange = false},
       {asCoded, ycc420}},
      {"AVIF 4:2:0", {.format = av1}, {asCoded, ycc420}},
      {"AVIF 4:4:4", {.format = av1, .chroma = "444"}, {asCoded, ycc444}},
      {"AVIF monochrome", {.format = av1, .monochrome = true}, {asCoded}},
      {"AVIF BT.2020, limited range",
       {.format = av1,
        .matrix = heif_matrix_coefficients_ITU_R_BT_2020_2_non_constant_luminance,
        .fullRange = false},
       {asCoded, ycc420}},
      {"AVIF SMPTE 240M",
       {.format = av1, .matrix = heif_matrix_coefficients_SMPTE_240M},
       {asCoded, ycc420}},
      {"AVIF from chromaticities",
       {.format = av1,
        .matrix = heif_matrix_coefficients_chromaticity_derived_non_constant_luminance},
       {asCoded, ycc420}},
      {"AVIF GBR",
       {.format = av1, .chroma = "444", .matrix = heif_matrix_coefficients_RGB_GBR},
       {asCoded, ycc444}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    // Must outlive `context`, which reads from this memory without copying it. Being declared
    // first, it is destroyed last.
    const std::string bytes = Heif(picture, one.coding);
    Context context(heif_context_alloc(), heif_context_free);
    ASSERT_EQ(
        heif_context_read_from_memory_without_copy(context.get(), bytes.data(), bytes.size(), {})
            .code,
        heif_error_Ok);
    heif_image_handle* found = nullptr;
    heif_context_get_primary_image_handle(context.get(), &found);
    // Owns the handle from here on, while `decode` goes on using the bare pointer `found`; the
    // handle must therefore stay alive through all the decodings.
    const Handle handle(found, heif_image_handle_release);
    const auto decode = [&](Decoding decoding) {
      heif_decoding_options* options = heif_decoding_options_alloc();
      // Only the reference is brought down to 8 bits. The other decodings keep their 10 bits, so
      // that HeifRows has to reduce them itself.
      options->convert_hdr_to_8bit = decoding.chroma == heif_chroma_interleaved_RGBA;
      // Stays null when decoding fails, which the assertions on the returned Image catch.
      heif_image* image = nullptr;
      heif_decode_image(found, &image, decoding.space, decoding.chroma, options);
      heif_decoding_options_free(options);
      return Image(image, heif_image_release);
    };
    const Image expected = decode({heif_colorspace_RGB, heif_chroma_interleaved_RGBA});
    ASSERT_TRUE(expected);
    int stride = 0;
    // Rows may be padded, so `stride` and not four times the width leads from one row to the next.
    const uint8_t* rgba =
        heif_image_get_plane_readonly(expected.get(), heif_channel_interleaved, &stride);
    for (const Decoding decoding : one.decodings) {
      SCOPED_TRACE(testing::Message() << "asked for " << decoding.space << ", " << decoding.chroma);
      const Image image = decode(decoding);
      ASSERT_TRUE(image);
      const auto rows = HeifRows::Of(image.get());
      ASSERT_TRUE(rows);
      ASSERT_EQ(rows->Size(), picture.Size());
      std::vector<Color32> row(picture.Width());
      int worst = 0;
      for (int y = 0; y < picture.Height(); ++y) {
        rows->Row(y, row);
        for (int x = 0; x < picture.Width(); ++x) {
          Color32 theirs;
          std::memcpy(&theirs, rgba + ptrdiff_t(y) * stride + 4 * x, 4);
          // A reference that is premultiplied already must not be multiplied again, or it would
          // come out too dark.
          if (!heif_image_is_premultiplied_alpha(const_cast<heif_image*>(expected.get()))) {
            theirs = Premultiplied(theirs);
          }
          // Multiplied in every case, because HeifRows is expected to give straight colour even
          // for a premultiplied file.
          const Color32 ours = Premultiplied(row[x]);
          for (int part = 0; part < 4; ++part) {
            // Keeps the largest difference in any one channel, so that a single bad pixel fails
            // the case and is not averaged away.
            worst = std::max(worst, std::abs((&ours.r)[part] - (&theirs.r)[part]));
          }
        }
      }
      EXPECT_LE(worst, 2);
    }
  }
}

// Here libavif converts the whole picture to RGBA once, and HeifRows reads the same decoded
// planes, either whole or through a crop. Matrix, range, depth and subsampling vary from case to
// case, as each changes the arithmetic from YUV to RGB.
TEST(HeifRowsTest, MatchLibavifsOwnRgbaOverEveryKindOfPlane) {
  const Bitmap picture = Gradients({64, 48});
  struct Case {
    std::string name;
    AvifCoding coding;
    /// Of the coded picture, from its top left; the whole picture when absent.
    std::optional<avifCropRect> shown;
  };
  const auto yuv444 = AVIF_PIXEL_FORMAT_YUV444, yuv422 = AVIF_PIXEL_FORMAT_YUV422;
  const auto limited = AVIF_RANGE_LIMITED;
  const std::vector<Case> cases = {
      {"4:2:0", {}},
      {"4:2:2", {.format = yuv422}},
      {"4:4:4", {.format = yuv444}},
      {"monochrome", {.format = AVIF_PIXEL_FORMAT_YUV400}},
      {"monochrome, limited range", {.format = AVIF_PIXEL_FORMAT_YUV400, .range = limited}},
      {"10 bits", {.depth = 10}},
      {"12 bits at 4:4:4", {.format = yuv444, .depth = 12}},
      {"BT.709, limited range", {.range = limited, .matrix = AVIF_MATRIX_COEFFICIENTS_BT709}},
      {"BT.2020 in 10 bits, limited range",
       {.depth = 10,
        .range = limited,
        .matrix = AVIF_MATRIX_COEFFICIENTS_BT2020_NCL,
        .primaries = AVIF_COLOR_PRIMARIES_BT2020}},
      {"SMPTE 240M", {.matrix = AVIF_MATRIX_COEFFICIENTS_SMPTE240}},
      {"FCC", {.matrix = AVIF_MATRIX_COEFFICIENTS_FCC}},
      {"from chromaticities",
       {.matrix = AVIF_MATRIX_COEFFICIENTS_CHROMA_DERIVED_NCL,
        .primaries = AVIF_COLOR_PRIMARIES_SMPTE432}},
      {"unspecified", {.matrix = AVIF_MATRIX_COEFFICIENTS_UNSPECIFIED}},
      {"GBR", {.format = yuv444, .matrix = AVIF_MATRIX_COEFFICIENTS_IDENTITY}},
      {"YCgCo", {.format = yuv444, .matrix = AVIF_MATRIX_COEFFICIENTS_YCGCO}},
      {"with alpha", {.alpha = true}},
      {"premultiplied", {.alpha = true, .premultiplied = true}},
      {"10 bits with alpha", {.depth = 10, .alpha = true}},
      // Starting on odd samples of the subsampled chroma.
      {"a part at 4:2:0", {}, avifCropRect{5, 3, 41, 30}},
      {"a part in 10 bits at 4:2:2", {.format = yuv422, .depth = 10}, avifCropRect{1, 7, 60, 40}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const std::string bytes = Avif(picture, one.coding);
    const std::unique_ptr<avifImage, void (*)(avifImage*)> image(avifImageCreateEmpty(),
                                                                 avifImageDestroy);
    const std::unique_ptr<avifDecoder, void (*)(avifDecoder*)> decoder(avifDecoderCreate(),
                                                                       avifDecoderDestroy);
    ASSERT_EQ(avifDecoderReadMemory(decoder.get(), image.get(),
                                    reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
              AVIF_RESULT_OK);
    // Makes sure that the file really has the planes that the case names; otherwise a fallback in
    // the encoder would leave them untested.
    ASSERT_EQ(image->depth, uint32_t(one.coding.depth));
    ASSERT_EQ(image->yuvFormat, one.coding.format);
    avifRGBImage expected;
    avifRGBImageSetDefaults(&expected, image.get());
    // The defaults take over the picture's own depth, so 10 and 12 bits have to be brought down to
    // 8 here.
    expected.depth = 8;
    // Repeats the nearest chroma sample, where the default may blend neighbouring ones.
    expected.chromaUpsampling = AVIF_CHROMA_UPSAMPLING_NEAREST;
    // Keeps the conversion in libavif's own code, even where it was built with libyuv.
    expected.avoidLibYUV = AVIF_TRUE;
    // Packed without padding, which is what `rowBytes` below says and what the index in the
    // comparison relies on.
    std::vector<uint8_t> rgba(size_t(picture.Width()) * picture.Height() * 4);
    expected.pixels = rgba.data();
    expected.rowBytes = picture.Width() * 4;
    ASSERT_EQ(avifImageYUVToRGB(image.get(), &expected), AVIF_RESULT_OK);

    const avifCropRect shown = one.shown.value_or(
        avifCropRect{0, 0, uint32_t(picture.Width()), uint32_t(picture.Height())});
    const auto rows = HeifRows::Of(image.get(), shown);
    ASSERT_TRUE(rows);
    // The size must be that of the crop and not of the coded picture.
    ASSERT_EQ(rows->Size(), IVec2(shown.width, shown.height));
    std::vector<Color32> row(shown.width);
    int worst = 0;
    for (uint32_t y = 0; y < shown.height; ++y) {
      rows->Row(int(y), row);
      for (uint32_t x = 0; x < shown.width; ++x) {
        Color32 theirs;
        // The reference covers the whole picture, so the crop's origin is added. For the crop at
        // (5, 3), its first pixel is at (3 * 64 + 5) * 4 = byte 788.
        std::memcpy(&theirs, &rgba[(size_t(shown.y + y) * picture.Width() + shown.x + x) * 4], 4);
        const Color32 ours = Premultiplied(row[x]);
        // Needs no check for premultiplied files, unlike the libheif test: by default libavif
        // converts to straight alpha.
        theirs = Premultiplied(theirs);
        for (int part = 0; part < 4; ++part) {
          worst = std::max(worst, std::abs((&ours.r)[part] - (&theirs.r)[part]));
        }
      }
    }
    EXPECT_LE(worst, 2);
  }
}

TEST(HeifPrimaryTest, ReadsTheCanvasThatAGridClaimsBeforeLibheifDoes) {
  const Bitmap picture = Quartered({80, 40});
  // 80 by 40 is no multiple of the 32-pixel tiles, so the canvas must come from the grid's own
  // fields and not from the sum of its tiles, which would be 96 by 64.
  std::string grid = HeifGrid(picture, {32, 32});
  gallery::HeifPrimary primary = gallery::ReadHeifPrimary(grid);
  EXPECT_EQ(primary.type, "grid");
  EXPECT_EQ(primary.canvas, std::optional(IVec2(80, 40)));
  // From the start of the name "idat", 4 bytes of name and 4 of version, flags, rows and columns
  // come before the width and height, of two bytes each. The tiles stay as they were, so the
  // answer can only come from the claim.
  grid.replace(grid.find("idat") + 8, 4, BigEndian(16000, 2) + BigEndian(9000, 2));
  EXPECT_EQ(gallery::ReadHeifPrimary(grid).canvas, std::optional(IVec2(16000, 9000)));
  primary = gallery::ReadHeifPrimary(Heif(picture, heif_compression_AV1));
  EXPECT_EQ(primary.type, "av01");
  // A picture coded as a single item has no grid, and so claims no canvas.
  EXPECT_EQ(primary.canvas, std::nullopt);
  EXPECT_EQ(gallery::ReadHeifPrimary("\0\0\0\x08ftyp").type, "");
}

TEST(HeifPrimaryTest, FindsTheSizeBoxesThatLibheifWroteTurnedAndASequenceWithoutAStill) {
  const Bitmap tall = Quartered({40, 80});
  // libheif 1.15 gives a turned picture's colour and alpha items the size once turned.
  const std::string turned = Heif(tall, {.format = heif_compression_AV1,
                                         .orientation = heif_orientation_rotate_90_cw,
                                         .alpha = true});
  const gallery::HeifPrimary fromLibheif = gallery::ReadHeifPrimary(turned);
  // Without this, an empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(fromLibheif.turnedExtents.empty());
  for (const auto& extent : fromLibheif.turnedExtents) {
    // `at` points to the width itself. Before it lie 4 bytes of version and flags and, before
    // those, the 4 of the box's name.
    EXPECT_EQ(turned.substr(extent.at - 8, 4), "ispe");
    // The file states 80 by 40, the size once turned, while `coded` has to give the 40 by 80 of
    // the stored pixels.
    EXPECT_EQ(turned.substr(extent.at, 8), BigEndian(80, 4) + BigEndian(40, 4));
    EXPECT_EQ(extent.coded, IVec2(40, 80));
  }
  // libavif gives the coded size, as it should.
  EXPECT_TRUE(gallery::ReadHeifPrimary(Avif(tall, {.alpha = true, .quarterTurns = 1}))
                  .turnedExtents.empty());
  // An upright picture has the same size before and after, so nothing is reported.
  EXPECT_TRUE(gallery::ReadHeifPrimary(Heif(tall, heif_compression_AV1)).turnedExtents.empty());

  // Without a still there is no primary item and the type stays empty, so the track is what tells
  // that the file holds pictures. With a still, the type is that of its item.
  const gallery::HeifPrimary sequence = gallery::ReadHeifPrimary(AnimatedAvif(tall, false));
  EXPECT_EQ(sequence.type, "");
  EXPECT_TRUE(sequence.track);
  EXPECT_TRUE(sequence.sound);
  EXPECT_EQ(gallery::ReadHeifPrimary(AnimatedAvif(tall, true)).type, "av01");
}

}  // namespace
}  // namespace engine
