/*
 * Tests what the game asks of the device: its command line, window, child processes, gallery and
 * sharing. The tests on DeviceTest use the stage's running application and its data folder, and
 * step that application to receive answers. The helpers write JPEG and PNG files of kinds that
 * need special handling, or patch good files so that their headers lie. The largest test feeds all
 * of these to gallery::Load and checks the size, orientation, order and refusal of each.
 */
#include <png.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <chrono>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "engine/device/Gallery.h"
#include "engine/device/Process.h"
#include "engine/device/Share.h"
#include "engine/device/Window.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "support/Jpegs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

using DeviceTest = Stage;

LaunchOptions Read(std::vector<const char*> arguments) {
  // Stands in for the program's name, which comes first on a real command line.
  arguments.insert(arguments.begin(), "game");
  LaunchOptions options;
  ReadCommandLine(arguments.size(), arguments.data(), "", options);
  return options;
}

TEST(LaunchOptionsTest, ReadsGoodOptionsAndRefusesBadOnes) {
  const LaunchOptions options = Read({"--size", "1080x2340", "--set", "A=b=c", "--set", "GM="});
  EXPECT_EQ(options.screenSize, IVec2(1080, 2340));
  // The split is at the first equals sign, so A keeps "b=c" as its value, and GM gets an empty
  // one.
  EXPECT_THAT(options.settings,
              testing::ElementsAre(testing::Pair("A", "b=c"), testing::Pair("GM", "")));

  for (const char* bad : {"--size=720", "--size=0x0", "--size=99999x720", "--size=axb", "--set=GM",
                          "--set==1", "--nonsense", "--data"}) {
    EXPECT_THROW(Read({bad}), LaunchError) << bad;
  }
}

TEST(WindowTest, LetterboxKeepsTheProportions) {
  // Height is the limit here: 640 * 720 / 1280 gives a width of 360, and half of the remaining 640
  // is the left margin of 320. In the next case width is the limit, which leaves 180 below and
  // above.
  EXPECT_EQ(Letterbox({720, 1280}, {1000, 640}), (Rect{{320, 0}, {360, 640}}));
  EXPECT_EQ(Letterbox({720, 1280}, {360, 1000}), (Rect{{0, 180}, {360, 640}}));
}

TEST(ProcessTest, PassesArgumentsUntouchedAndNeverWaits) {
  // No shell may come between, or the semicolon, the $(b) and the star would be interpreted.
  const auto echo = Process::Start({"printf", "%s", "a; $(b) *"});
  while (!echo->HasEnded()) std::this_thread::yield();
  EXPECT_TRUE(echo->Succeeded());
  EXPECT_EQ(echo->Output(), "a; $(b) *");
  // The process is dropped at once, so a destructor that waited for it would stall the test for
  // ten minutes.
  EXPECT_FALSE(Process::Start({"sleep", "600"})->HasEnded());
  EXPECT_FALSE(Process::Start({"/no/such/program"}));
}

TEST_F(DeviceTest, RefusesMissingAssetsAndADataFolderInUse) {
  const auto launch = [&](fs::path assets) {
    return [=, this] { Application("Test", {data.Path(), assets, {64, 64}, {}, true}); };
  };
  // The data folder is in use in both launches, so this one also shows that missing assets are
  // reported first.
  EXPECT_THAT(launch(data / "none"), ThrowsMessage<LaunchError>(HasSubstr("no assets")));
  EXPECT_THAT(launch(BakedAssets()), ThrowsMessage<LaunchError>(HasSubstr("already running")));
}

TEST_F(DeviceTest, SavesAndSharesPicturesWithoutOverwritingTheGallery) {
  EXPECT_EQ(gallery::Save(Bitmap(2, 2, kRed), "Album", "Look"), data / "gallery/Album/Look.png");
  EXPECT_EQ(gallery::Save(Bitmap(2, 2, kBlue), "Album", "Look"), data / "gallery/Album/Look 2.png");
  data.Write("gallery/Blocked", "a file in the album's place");
  EXPECT_FALSE(gallery::Save(Bitmap(2, 2, kRed), "Blocked", "Look"));

  EXPECT_TRUE(SharePicture(Bitmap(2, 2, kGreen), "Image.png"));
  EXPECT_EQ(DecodePng(*ReadFile(data / "shared/Image.png"))->bitmap, Bitmap(2, 2, kGreen));
}

TEST_F(DeviceTest, APickIsAnsweredOnceInALaterFrame) {
  std::vector<std::optional<fs::path>> answers;
  const auto note = [&](std::optional<fs::path> file) { answers.push_back(file); };
  gallery::SetNextPick("cat.png");
  for (int round = 0; round < 2; ++round) {
    gallery::Pick(note);
    // Asked while the first pick is still open, so it gets no answer of its own. The name set
    // above serves one pick, which leaves the second round with nullopt: two answers from four
    // calls.
    gallery::Pick(note);
    EXPECT_TRUE(gallery::IsPicking());
    application.Step(0.1f);
  }
  EXPECT_THAT(answers, testing::ElementsAre(fs::path("cat.png"), std::nullopt));
}

/// As libjpeg-turbo writes them, at 4:2:0, and with `flags`.
std::string Jpeg(const Bitmap& picture, int flags = 0) {
  const tjhandle compressor = tjInitCompress();
  // Null and a size of zero let TurboJPEG allocate the buffer, which is why tjFree releases it
  // below.
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // Bitmap rows run from the bottom up, hence the flag. A pitch of 0 means that rows are tightly
  // packed.
  tjCompress2(compressor, &picture.At(0, 0).r, picture.Width(), 0, picture.Height(), TJPF_RGBA,
              &jpeg, &size, TJSAMP_420, 90, TJFLAG_BOTTOMUP | flags);
  std::string bytes(reinterpret_cast<char*>(jpeg), size);
  tjFree(jpeg);
  tjDestroy(compressor);
  return bytes;
}

/// As a phone writes it: EXIF where the JFIF header was.
std::string WithExif(std::string jpeg) {
  // The two bytes at 4 hold the segment's length, high byte first, which counts itself but not the
  // marker; hence the added 2. The JFIF segment must directly follow the two-byte start marker.
  const size_t jfif = 2 + (uint8_t(jpeg[4]) << 8 | uint8_t(jpeg[5]));
  // The length of 10 is explicit because the literal contains zero bytes: 2 of marker, 2 of length
  // and 6 of "Exif\0\0". The length field says 8, as it leaves out the marker.
  return jpeg.replace(2, jfif,
                      std::string("\xFF\xE1\0\x08"
                                  "Exif\0\0",
                                  10));
}

/// Interlaced, which the game itself never writes.
std::string InterlacedPng(const Bitmap& picture) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const auto append = [](png_structp png, png_bytep data, size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
  };
  // libpng hands `bytes` back to the callback through png_get_io_ptr, so the string must live
  // until writing ends.
  png_set_write_fn(png, &bytes, append, [](png_structp) {});
  png_set_IHDR(png, info, picture.Width(), picture.Height(), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_bytep> rows;
  // PNG stores the top row first, while row 0 of a Bitmap is the bottom one.
  for (int y = picture.Height() - 1; y >= 0; --y) {
    rows.push_back(const_cast<png_bytep>(&picture.At(0, y).r));
  }
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

/// The header claims 16,128 pixels each way, and its checksum agrees.
std::string GiantPng(std::string png) {
  // Width and height start at byte 16, after the 8-byte signature and the length and type of the
  // IHDR chunk; 0x3F00 is 16,128.
  png.replace(16, 8, std::string("\0\0\x3F\0\0\0\x3F\0", 8));
  // The checksum covers the chunk's 4-byte type and 13 bytes of data, from 12 up to 29, where it
  // is stored high byte first.
  const uint32_t sum = crc32(0, reinterpret_cast<const Bytef*>(&png[12]), 17);
  for (int i = 0; i < 4; ++i) png[29 + i] = char(sum >> (24 - 8 * i));
  return png;
}

/// Claims 30,000 pixels each way.
std::string GiantJpeg(std::string jpeg) {
  // Height and width follow the frame marker's 2 bytes, the length's 2 and the precision's 1. Only
  // a baseline file has this marker, so a progressive one must not be passed in.
  return jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\x75\x30\x75\x30");
}

TEST_F(DeviceTest, LoadsPicturesReducedAndUprightInALaterFrameInOrderAndRefusesTheRest) {
  // Blue over red.
  const auto photo = [](int width, int height) {
    Bitmap picture(width, height, kRed);
    picture.Draw(Bitmap(width, height / 2, kBlue), 0, height / 2);
    return picture;
  };
  // Red columns between hidden green ones, whose colour must not show when they are averaged.
  Bitmap stripes(200, 100, {0, 255, 0, 0});
  // A block of 2 by 2 then holds two opaque red pixels and two clear green ones, which must
  // average to pure red at alpha 128.
  for (int x = 0; x < 200; x += 2) stripes.Draw(Bitmap(1, 100, kRed), x, 0);
  const std::string png = EncodePng(photo(410, 205));
  const std::string jpeg = Jpeg(photo(1000, 500));
  const std::string restarts = EncodeJpeg(photo(400, 200), {.restartRows = 1});
  const std::string progressive = EncodeJpeg(photo(400, 200), {.progressive = true});
  const JpegKind restartsProgressive{.progressive = true, .restartRows = 1};

  struct Case {
    std::string bytes;
    // Left at zero, it marks a file that must be refused.
    IVec2 size{0};
    Color32 top{}, bottom{};
  };
  // The last case lacks only its final 12 bytes, the IEND chunk: every pixel is there, yet it must
  // be refused.
  const Case cases[] = {
      {png, {100, 50}, kBlue, kRed},
      {InterlacedPng(photo(300, 150)), {100, 50}, kBlue, kRed},
      {EncodePng(photo(60, 30)), {60, 30}, kBlue, kRed},
      {EncodePng(stripes), {100, 50}, {255, 0, 0, 128}, {255, 0, 0, 128}},
      {WithExif(jpeg), {100, 50}, kBlue, kRed},
      {Jpeg(photo(800, 400), TJFLAG_PROGRESSIVE), {100, 50}, kBlue, kRed},
      {WithStrayBytes(progressive), {100, 50}, kBlue, kRed},
      // A 12-megapixel photo, progressive, with colour at full resolution: 72 MB of coefficients.
      {EncodeJpeg(photo(4000, 3000), {.fullColour = true, .progressive = true, .quality = 50}),
       {100, 75},
       kBlue,
       kRed},
      {""},
      {"words"},
      {GiantPng(png)},
      {GiantJpeg(jpeg)},
      {png.substr(0, png.size() / 2)},
      {jpeg.substr(0, jpeg.size() / 2)},
      {progressive.substr(0, progressive.size() / 2)},
      {WithWrongRestart(restarts)},
      {WithWrongRestart(restarts).substr(0, restarts.size() / 2)},
      {WithBogusHuffmanTable(WithWrongRestart(EncodeJpeg(photo(400, 200), restartsProgressive)),
                             3)},
      {WithBogusHuffmanTable(progressive, 3)},
      // 2,080 legal scans.
      {EncodeJpeg(photo(64, 32), {.everyScan = true})},
      // 36 megapixels, progressive: 108 MB of coefficients.
      {EncodeJpeg(Bitmap(6000, 6000, kRed), {.progressive = true, .quality = 50})},
      {png.substr(0, png.size() - 12)},
  };
  std::vector<std::pair<size_t, TexturePtr>> answers;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const fs::path file = data.Write(fmt::format("{}.picture", i), cases[i].bytes);
    // The 100 bounds the longer side: 410 by 205 arrives as 100 by 50, while 60 by 30 keeps its
    // size.
    gallery::Load(
        file, [&, i](const Loaded<TexturePtr>& loaded) { answers.emplace_back(i, loaded.value); },
        100);
  }
  // A folder in place of a file must still be answered, without a texture and after all the
  // others.
  gallery::Load(data.Path(), [&](const Loaded<TexturePtr>& loaded) {
    answers.emplace_back(std::size(cases), loaded.value);
  });
  EXPECT_TRUE(answers.empty());
  // Bounds the wait, so that a load that never answers fails the count below instead of hanging.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (answers.size() <= std::size(cases) && std::chrono::steady_clock::now() < deadline) {
    application.Step(0.1f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ASSERT_EQ(answers.size(), std::size(cases) + 1);
  for (size_t i = 0; i < answers.size(); ++i) {
    const auto& [index, texture] = answers[i];
    EXPECT_EQ(index, i);
    // The folder's index is tested first, as it lies one past the end of `cases`.
    if (i == std::size(cases) || cases[i].size == IVec2(0)) {
      EXPECT_FALSE(texture) << i;
      continue;
    }
    ASSERT_TRUE(texture) << i;
    // The picture lies in the middle of a square.
    const Bitmap& pixels = texture->Pixels();
    // For 100 by 50 the square is 100 wide and the corner is (0, 25). The probes are then at
    // heights 65 and 35, well inside the upper and lower halves.
    const IVec2 size = cases[i].size, corner = (IVec2(std::max(size.x, size.y)) - size) / 2;
    EXPECT_EQ(pixels.Size(), IVec2(std::max(size.x, size.y))) << i;
    EXPECT_THAT(pixels.At(corner.x + size.x / 2, corner.y + size.y * 4 / 5), IsNear(cases[i].top))
        << i;
    EXPECT_THAT(pixels.At(corner.x + size.x / 2, corner.y + size.y / 5), IsNear(cases[i].bottom))
        << i;
  }
}

}  // namespace
}  // namespace engine
