#include <stb/stb_image_write.h>

#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "engine/device/Gallery.h"
#include "engine/device/Process.h"
#include "engine/device/Share.h"
#include "engine/device/Window.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

using DeviceTest = Stage;

LaunchOptions Read(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "game");
  LaunchOptions options;
  ReadCommandLine(arguments.size(), arguments.data(), "", options);
  return options;
}

TEST(LaunchOptionsTest, ReadsGoodOptionsAndRefusesBadOnes) {
  const LaunchOptions options = Read({"--size", "1080x2340", "--set", "A=b=c", "--set", "GM="});
  EXPECT_EQ(options.screenSize, IVec2(1080, 2340));
  EXPECT_THAT(options.settings,
              testing::ElementsAre(testing::Pair("A", "b=c"), testing::Pair("GM", "")));

  for (const char* bad : {"--size=720", "--size=0x0", "--size=99999x720", "--size=axb", "--set=GM",
                          "--set==1", "--nonsense", "--data"}) {
    EXPECT_THROW(Read({bad}), LaunchError) << bad;
  }
}

TEST(WindowTest, LetterboxKeepsTheProportions) {
  EXPECT_EQ(Letterbox({720, 1280}, {1000, 640}), (Rect{{320, 0}, {360, 640}}));
  EXPECT_EQ(Letterbox({720, 1280}, {360, 1000}), (Rect{{0, 180}, {360, 640}}));
}

TEST(ProcessTest, PassesArgumentsUntouchedAndNeverWaits) {
  const auto echo = Process::Start({"printf", "%s", "a; $(b) *"});
  while (!echo->HasEnded()) std::this_thread::yield();
  EXPECT_TRUE(echo->Succeeded());
  EXPECT_EQ(echo->Output(), "a; $(b) *");
  EXPECT_FALSE(Process::Start({"sleep", "600"})->HasEnded());
  EXPECT_FALSE(Process::Start({"/no/such/program"}));
}

TEST_F(DeviceTest, RefusesMissingAssetsAndADataFolderInUse) {
  const auto launch = [&](fs::path assets) {
    return [=, this] { Application("Test", {data.Path(), assets, {64, 64}, {}, true}); };
  };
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
    gallery::Pick(note);
    EXPECT_TRUE(gallery::IsPicking());
    application.Step(0.1f);
  }
  EXPECT_THAT(answers, testing::ElementsAre(fs::path("cat.png"), std::nullopt));
}

TEST_F(DeviceTest, LoadsPhotosUprightAndSmallEnoughAndNothingElse) {
  Bitmap photo(400, 200, kRed);
  photo.Draw(Bitmap(400, 100, kBlue), 0, 100);
  const std::string png = EncodePng(photo);
  const TexturePtr loaded = gallery::Load(data.Write("photo.png", png), 100);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Size(), IVec2(100, 50));
  EXPECT_EQ(loaded->Pixels().At(0, 49), kBlue);

  const fs::path jpegFile = data / "photo.jpg";
  stbi_write_jpg(jpegFile.c_str(), 400, 200, 4, photo.Pixels().data(), 90);
  EXPECT_TRUE(gallery::Load(jpegFile));
  const std::string jpeg = *ReadFile(jpegFile);

  std::string giant = png;
  giant.replace(16, 8, std::string("\0\0\x3F\0\0\0\x3F\0", 8));
  for (const std::string& bytes :
       {std::string(), std::string("words"), giant, png.substr(0, png.size() / 2),
        jpeg.substr(0, jpeg.size() / 2)}) {
    EXPECT_FALSE(gallery::Load(data.Write("bad.png", bytes)));
  }
  EXPECT_FALSE(gallery::Load(data.Path()));
}

}  // namespace
}  // namespace engine
