// The pictures that a player picks from a phone's gallery, of every kind that it shows.

#include <chrono>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "engine/device/Gallery.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "support/PictureFiles.h"
#include "support/PictureKinds.h"
#include "support/ProcessMemory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace test_pictures;

using PicturesTest = Stage;

MATCHER_P2(IsWithin, expected, tolerance, "") {
  const Vec4 difference = Color::From(arg).ToVec4() - Color::From(expected).ToVec4();
  return glm::all(glm::lessThanEqual(glm::abs(difference), Vec4(tolerance / 255.f)));
}

/// The pictures' textures, in the order of `files`; null where one was refused.
std::vector<TexturePtr> LoadAll(Application& application, const TempFolder& data,
                                const std::vector<std::string>& files, int maxSide) {
  std::vector<TexturePtr> textures(files.size());
  size_t answers = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    gallery::Load(
        data.Write(fmt::format("{}.picture", i), files[i]),
        [&, i](const Loaded<TexturePtr>& loaded) {
          textures[i] = loaded.value;
          ++answers;
        },
        maxSide);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (answers < files.size() && std::chrono::steady_clock::now() < deadline) {
    application.Step(0.1f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(answers, files.size());
  return textures;
}

/// The corners of the texels that show something, inclusive.
std::pair<IVec2, IVec2> ShownBounds(const Bitmap& picture) {
  IVec2 low(picture.Size()), high(-1);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y).a == 0) continue;
      low = glm::min(low, IVec2(x, y));
      high = glm::max(high, IVec2(x, y));
    }
  }
  return {low, high};
}

/// `heif` with "mif1" for each "avif" of its file type box, as libheif reads it just the same.
std::string Rebranded(std::string heif) {
  const size_t size = ReadBigEndian(heif);
  for (size_t at = heif.find("avif"); at < size; at = heif.find("avif", at)) {
    heif.replace(at, 4, "mif1");
  }
  return heif;
}

/// `heif` of one item, as libheif writes it, without its pixel information: the property is
/// renamed and its association, of one byte, no longer essential.
std::string WithoutPixelInformation(std::string heif) {
  const size_t properties = heif.find("ipco") + 4;
  int index = 1;
  for (size_t at = properties; heif.substr(at + 4, 4) != "pixi";
       at += ReadBigEndian(heif.substr(at))) {
    ++index;
  }
  heif.replace(heif.find("pixi"), 4, "free");
  // After its version and flags, the count of entries, the item and the count of associations.
  const size_t associations = heif.find("ipma") + 4 + 4 + 4 + 2 + 1;
  heif[heif.find(char(0x80 | index), associations)] = char(index);
  return heif;
}

TEST_F(PicturesTest, EveryKindShowsUprightAndWholeInTheMiddleOfItsSquare) {
  constexpr int kSide = 100;
  // Stored landscape: each case gives the size and the quarters that it shows once upright.
  const IVec2 wide(200, 100), tall(100, 200);
  const Quarters plain = kStored, clearCorner{kRed, kGreen, kBlue, kClear};
  struct Case {
    std::string name, bytes;
    IVec2 shown;
    Quarters quarters;
    int tolerance = 4;
  };
  const Bitmap stored = Quartered(wide);
  const Quarters leftRight{kRed, kGreen, kRed, kGreen};
  const BmpKind rle8{.depth = 8, .runLength = true};
  const std::string time("\x07\xEA\x0C\x1E\x09\x30\x00", 7);
  const std::vector<Case> cases = {
      {"JPEG", Jpeg(stored), {100, 50}, plain},
      {"JPEG 1", Jpeg(stored, 1), {100, 50}, plain},
      {"JPEG 2", Jpeg(stored, 2), {100, 50}, {kGreen, kRed, kWhite, kBlue}},
      {"JPEG 3", Jpeg(stored, 3), {100, 50}, {kWhite, kBlue, kGreen, kRed}},
      {"JPEG 4", Jpeg(stored, 4), {100, 50}, {kBlue, kWhite, kRed, kGreen}},
      {"JPEG 5", Jpeg(stored, 5), {50, 100}, {kRed, kBlue, kGreen, kWhite}},
      {"JPEG 6", Jpeg(stored, 6), {50, 100}, {kBlue, kRed, kWhite, kGreen}},
      {"JPEG 7", Jpeg(stored, 7), {50, 100}, {kWhite, kGreen, kBlue, kRed}},
      {"JPEG 8", Jpeg(stored, 8), {50, 100}, {kGreen, kWhite, kRed, kBlue}},
      {"PNG", Png(Quartered(wide, clearCorner)), {100, 50}, clearCorner},
      {"PNG 6", Png(stored, 6), {50, 100}, {kBlue, kRed, kWhite, kGreen}},
      // libpng warns of the second, and reads on.
      {"PNG with a chunk twice",
       WithPngChunk(WithPngChunk(Png(stored), "tIME", time, false), "tIME", time, false),
       {100, 50},
       plain},
      {"PNG 3:1", Png(Quartered({300, 100})), {100, 33}, plain},
      {"PNG 1:3", Png(Quartered({100, 300})), {33, 100}, plain},
      {"PNG small 1:3", Png(Quartered({20, 60})), {20, 60}, plain},
      {"JPEG 1:3", Jpeg(Quartered({100, 300})), {33, 100}, plain},
      {"WebP", Webp(stored, false), {100, 50}, plain, 12},
      {"WebP lossless", Webp(Quartered(wide, clearCorner), true), {100, 50}, clearCorner},
      {"WebP 8", Webp(stored, true, 8), {50, 100}, {kGreen, kWhite, kRed, kBlue}},
      {"WebP 3:1", Webp(Quartered({300, 100}), true), {100, 33}, plain},
      {"WebP animated", AnimatedWebp(wide), {100, 50}, {kClear, kClear, kClear, kRed}},
      {"GIF", Gif(wide, false), {100, 50}, clearCorner},
      {"GIF interlaced", Gif(wide, true), {100, 50}, clearCorner},
      {"BMP", Bmp(stored, false), {100, 50}, plain},
      {"BMP with alpha", Bmp(Quartered(wide, clearCorner), true), {100, 50}, clearCorner},
      {"BMP 1:3", Bmp(Quartered({100, 300}), false), {33, 100}, plain},
      {"BMP of the oldest header", BmpOf(stored, {.header = 12, .depth = 8}), {100, 50}, plain},
      {"BMP run-length coded in 4 bits",
       BmpOf(stored, {.depth = 4, .runLength = true}),
       {100, 50},
       plain},
      {"BMP run-length coded in 8 bits",
       BmpOf(stored, {.header = 124, .depth = 8, .runLength = true}),
       {100, 50},
       plain},
      {"BMP with masks",
       BmpOf(Quartered(wide, clearCorner), {.header = 108, .depth = 32}),
       {100, 50},
       clearCorner},
      // Converted a few rows at a time, the last few fewer.
      {"BMP 25:1", BmpOf(Quartered({5000, 200}), rle8), {100, 4}, plain},
      // Converted a part of a row at a time.
      {"BMP 7000:1", BmpOf(Quartered({70000, 10}, leftRight), rle8), {100, 1}, leftRight},
      {"HEIC", Heif(stored, heif_compression_HEVC), {100, 50}, plain, 12},
      {"HEIC turned",
       Heif(stored, heif_compression_HEVC, heif_orientation_rotate_90_cw),
       {50, 100},
       {kBlue, kRed, kWhite, kGreen},
       12},
      {"HEIC mirrored",
       Heif(stored, heif_compression_HEVC, heif_orientation_rotate_90_cw_then_flip_horizontally),
       {50, 100},
       {kRed, kBlue, kGreen, kWhite},
       12},
      {"HEIC with alpha",
       Heif(Quartered(wide, clearCorner), {.alpha = true}),
       {100, 50},
       clearCorner,
       12},
      // Tiles of 64 pixels, whose last column and row the grid cuts.
      {"HEIC grid", HeifGrid(stored, {64, 64}), {100, 50}, plain, 12},
      // AVIF as libheif writes it, its turned size boxes giving the turned size.
      {"AVIF", Heif(stored, heif_compression_AV1), {100, 50}, plain, 12},
      {"AVIF turned",
       Heif(Quartered(tall), heif_compression_AV1, heif_orientation_rotate_270_cw),
       {100, 50},
       {kGreen, kWhite, kRed, kBlue},
       12},
      {"AVIF mirrored",
       Heif(stored, heif_compression_AV1, heif_orientation_rotate_90_cw_then_flip_horizontally),
       {50, 100},
       {kRed, kBlue, kGreen, kWhite},
       12},
      {"AVIF turned with alpha",
       Heif(Quartered(tall, clearCorner), {.format = heif_compression_AV1,
                                           .orientation = heif_orientation_rotate_270_cw,
                                           .alpha = true}),
       {100, 50},
       {kGreen, kClear, kRed, kBlue},
       12},
      {"AVIF whose file type names no AVIF brand",
       Rebranded(Heif(stored, heif_compression_AV1)),
       {100, 50},
       plain,
       12},
      {"AVIF without pixel information",
       WithoutPixelInformation(Heif(stored, heif_compression_AV1)),
       {100, 50},
       plain,
       12},
      // AVIF as libavif writes it.
      {"AVIF of libavif", Avif(stored), {100, 50}, plain, 12},
      {"AVIF turned a quarter anticlockwise",
       Avif(stored, {.quarterTurns = 1}),
       {50, 100},
       {kGreen, kWhite, kRed, kBlue},
       12},
      {"AVIF mirrored top to bottom",
       Avif(stored, {.mirror = 0}),
       {100, 50},
       {kBlue, kWhite, kRed, kGreen},
       12},
      {"AVIF mirrored left to right",
       Avif(stored, {.mirror = 1}),
       {100, 50},
       {kGreen, kRed, kWhite, kBlue},
       12},
      // Its right half, stored green over white.
      {"AVIF cropped",
       Avif(stored, {.crop = avifCropRect{100, 0, 100, 100}}),
       {100, 100},
       {kGreen, kGreen, kWhite, kWhite},
       12},
      // Cropped first, then turned, then mirrored.
      {"AVIF cropped, turned and mirrored",
       Avif(stored, {.quarterTurns = 1, .mirror = 1, .crop = avifCropRect{100, 0, 100, 100}}),
       {100, 100},
       {kWhite, kGreen, kWhite, kGreen},
       12},
      {"AVIF with alpha",
       Avif(Quartered(wide, clearCorner), {.alpha = true}),
       {100, 50},
       clearCorner,
       12},
      {"AVIF premultiplied",
       Avif(Quartered(wide, clearCorner), {.alpha = true, .premultiplied = true}),
       {100, 50},
       clearCorner,
       12},
      {"AVIF in 10 bits", Avif(stored, {.depth = 10}), {100, 50}, plain, 12},
      {"AVIF in 12 bits at 4:4:4",
       Avif(stored, {.format = AVIF_PIXEL_FORMAT_YUV444, .depth = 12}),
       {100, 50},
       plain,
       12},
      {"AVIF grid", AvifGrid(stored, {100, 100}), {100, 50}, plain, 12},
      {"AVIF animated", AnimatedAvif(stored, true), {100, 50}, plain, 12},
      {"AVIF animated without a still", AnimatedAvif(stored, false), {100, 50}, plain, 12},
  };
  std::vector<std::string> files;
  for (const Case& one : cases) files.push_back(one.bytes);
  const auto textures = LoadAll(application, data, files, kSide);

  const auto check = [](const Case& one, const TexturePtr& texture) {
    ASSERT_TRUE(texture);
    const Bitmap& pixels = texture->Pixels();
    ASSERT_EQ(pixels.Size(), IVec2(std::max(one.shown.x, one.shown.y)));
    const IVec2 corner = (pixels.Size() - one.shown) / 2;
    if (one.quarters.topLeft.a && one.quarters.bottomRight.a) {
      // Reduced in whole blocks first, which may leave a texel more.
      const auto [low, high] = ShownBounds(pixels);
      EXPECT_EQ(low, corner);
      const IVec2 beyond = glm::abs(high - (corner + one.shown - 1));
      EXPECT_LE(std::max(beyond.x, beyond.y), 1);
    }
    const auto at = [&](float x, float y) {
      return pixels.At(corner.x + int(one.shown.x * x), corner.y + int(one.shown.y * y));
    };
    EXPECT_THAT(at(0.25f, 0.75f), IsWithin(one.quarters.topLeft, one.tolerance));
    EXPECT_THAT(at(0.75f, 0.75f), IsWithin(one.quarters.topRight, one.tolerance));
    EXPECT_THAT(at(0.25f, 0.25f), IsWithin(one.quarters.bottomLeft, one.tolerance));
    EXPECT_THAT(at(0.75f, 0.25f), IsWithin(one.quarters.bottomRight, one.tolerance));
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    check(cases[i], textures[i]);
  }
}

/// `bytes` with `part` written over them at `at`.
std::string Overwritten(std::string bytes, size_t at, std::string_view part) {
  return bytes.replace(at, part.size(), part);
}

TEST_F(PicturesTest, RefusesCutPicturesAndThoseThatClaimMoreThanTheyHoldBeforeMakingRoom) {
  const Bitmap picture = Quartered({64, 48});
  const std::string webp = Webp(picture, true), gif = Gif({64, 48}, false);
  const std::string bmp = Bmp(picture, false), heic = Heif(picture, heif_compression_HEVC);
  const std::string avif = Heif(picture, heif_compression_AV1), png = Png(picture);
  const std::string grid = HeifGrid(picture, {32, 32});
  const std::string sequence = AnimatedAvif(picture, false);
  // The grid's own header: its version, flags, rows and columns, then its output size.
  const size_t gridSize = grid.find("idat") + 8;
  // The same picture as the grid's one tile.
  const std::string oneTile = HeifGrid(picture, picture.Size());
  const std::string identity = Overwritten(oneTile, oneTile.find("grid"), "iden");
  // The last size box is the whole picture's, the others its tiles'.
  const size_t ispe = heic.rfind("ispe") + 8;
  const std::vector<std::string> files = {
      // A note of 2 GB, which the file ends long before.
      WithPngChunk(png, "tEXt", "Comment\0a few words"s, true, 2'000'000'000),
      // Rows of 8,000 pixels by 8,000, 4 bytes each, in a file of a few kilobytes.
      Overwritten(Bmp(picture, true), 18, "\x40\x1F\0\0\x40\x1F\0\0"s),
      webp.substr(0, webp.size() / 2),
      // A lossless frame of 16,384 pixels each way.
      Overwritten(webp, webp.find("VP8L") + 9, "\xFF\xFF\xFF\x0F"),
      gif.substr(0, gif.size() / 4),
      // A screen of 65,535 pixels each way around a small frame.
      Overwritten(gif, 6, "\xFF\xFF\xFF\xFF"),
      bmp.substr(0, bmp.size() / 2),
      Overwritten(bmp, 18, BigEndian(0x10270000, 4) + BigEndian(0x10270000, 4)),
      heic.substr(0, heic.size() / 2),
      Overwritten(heic, ispe, BigEndian(20000, 4) + BigEndian(20000, 4)),
      avif.substr(0, avif.size() * 3 / 4),
      // 256 megapixels within libavif's limit of 16,384 pixels a side.
      Overwritten(avif, avif.find("ispe") + 8, BigEndian(16000, 4) + BigEndian(16000, 4)),
      sequence.substr(0, sequence.size() * 3 / 4),
      // 256 megapixels within libheif's limit of 16,384 pixels a side.
      Overwritten(grid, gridSize, BigEndian(16000, 2) + BigEndian(16000, 2)),
      // Made of an item that is not there, which libheif does not check.
      Overwritten(identity, identity.find("dimg") + 8, BigEndian(0x21, 2)),
      "RIFF\0\0\0\0WEBP"s + std::string(20, 'x'),
      "GIF89a",
      "BM",
      "\0\0\0\x18"
      "ftypheic"s,
  };
  const double before = ProcessMegabytes("VmRSS:").value();
  ForgetPeakMemory();
  const auto textures = LoadAll(application, data, files, 100);
  for (size_t i = 0; i < textures.size(); ++i) EXPECT_FALSE(textures[i]) << i;
  EXPECT_LT(ProcessMegabytes("VmHWM:").value() - before, 40);
  // The files themselves were sound.
  const auto whole =
      LoadAll(application, data, {webp, gif, bmp, heic, avif, grid, identity, sequence}, 100);
  for (size_t i = 0; i < whole.size(); ++i) EXPECT_TRUE(whole[i]) << i;
}

}  // namespace
}  // namespace engine
