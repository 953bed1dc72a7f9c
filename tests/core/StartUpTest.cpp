/*
 * Boots the game with altered tables or settings, then looks at which screen it reaches and what
 * it logs. Faults are planted in the fixture's assets or through Set before Boot, because a boot
 * works from the files and options as they are at that moment. The last test plants nothing and
 * calls the address builders directly.
 */
#include <gmock/gmock.h>

#include "core/assets/ResourceURL.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameSetting.h"
#include "core/storage/Cipher.h"
#include "engine/base/Files.h"
#include "engine/device/LaunchError.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

class StartUpTest : public GameFixture {
 protected:
  static bool ReachedStartScreen() { return Find("StartGUI") && !Find("LoadingGUI"); }
};

TEST_F(StartUpTest, BootsToTheStartScreenFromEncryptedOrPlainTables) {
  Boot();
  EXPECT_TRUE(ReachedStartScreen());

  fs::remove(OwnAssets() / "Config/SoundConfig.aka");
  fs::remove(OwnAssets() / "Config/Language/English/MessageConfig.aka");
  Set("IsAKA", "false");
  Boot();
  EXPECT_TRUE(ReachedStartScreen());
}

TEST_F(StartUpTest, AMissingOrMalformedTableIsNamedAndStopsOnTheLoadingScreen) {
  // In turn: no file, an empty one, bytes that never went through Encrypt, encrypted JSON that
  // breaks off, and encrypted JSON that is valid but a bare number.
  const std::optional<std::string> faults[] = {std::nullopt, "", std::string(20, 'x'),
                                               cipher::Encrypt("{\"all\":"), cipher::Encrypt("7")};
  for (const std::string table : {"GameConfig", "ImageConfig", "GameElementPath", "LevelConfig",
                                  "ClothSplitConfig", "ModeConfig/DemoConfig"}) {
    const fs::path file = OwnAssets() / "Config" / (table + ".aka");
    const std::string whole = engine::ReadFile(file).value();
    for (const auto& fault : faults) {
      SCOPED_TRACE(table + ": " + fault.value_or("missing"));
      fs::remove(file);
      // ReplaceFile gives something truthy on failure. For nullopt the && stops early, so the file
      // just removed stays away.
      ASSERT_FALSE(fault && engine::ReplaceFile(file, *fault));
      Boot();
      EXPECT_TRUE(Find("LoadingGUI") && !Find("StartGUI"));
      EXPECT_THAT(TakeLog(), Contains(HasSubstr(table)));
    }
    // Puts the good table back, so that the next table tested is the sole faulty one.
    ASSERT_FALSE(engine::ReplaceFile(file, whole));
  }
}

TEST_F(StartUpTest, SetChangesSettingsAndConfigurationForOneRun) {
  Set("ClothEndShowTime", "1.5");
  Set("TomorrowRewardID", "210");
  Set("Count", "12");
  // The value carries its own quotes and so is a string: GetVS strips them to 1, while GetVI gives
  // 0 and GetVB false instead of the defaults 5 and true.
  Set("Quoted", "\"1\"");
  Boot();
  EXPECT_EQ(GameSetting::Ins()->ClothEndShowTime, 1.5f);
  EXPECT_EQ(GameSetting::Ins()->TomorrowRewardID, "210");
  EXPECT_THAT(TakeLog(), testing::ElementsAre(HasSubstr("Count"), HasSubstr("Quoted")));

  const auto* config = Get<ConfigManager>();
  EXPECT_EQ(config->GetVS("Count"), "12");
  EXPECT_EQ(config->GetVI("Count", 5), 12);
  EXPECT_EQ(config->GetVS("Quoted"), "1");
  EXPECT_EQ(config->GetVI("Quoted", 5), 0);
  EXPECT_FALSE(config->GetVB("Quoted", true));

  options.settings.clear();
  Boot();
  EXPECT_EQ(GameSetting::Ins()->ClothEndShowTime, 3);
  EXPECT_EQ(Get<ConfigManager>()->GetVI("Count", 5), 5);
}

TEST_F(StartUpTest, RefusesAValueThatDoesNotFit) {
  Set("Language", "Klingon");
  Boot();
  EXPECT_FALSE(ReachedStartScreen());
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("Klingon")));

  Set("AllFree", "perhaps");
  EXPECT_THROW(Launch(), engine::LaunchError);
}

TEST_F(StartUpTest, FormsAddressesFromAssetPaths) {
  using namespace ResourceURL;
  const std::string base = GetBaseAssetURL();
  EXPECT_EQ(ArchiveURL("Assets/StreamingAssets/Sources/X.Prefab"), base + "/sources/x.pack");
  // The path is lowercased below its Assets/Sources/ prefix, its slashes turn into backslashes,
  // and atlas.pack joins the stem without a dot: Main becomes mainatlas.pack.
  EXPECT_EQ(AtlasURL("Assets/Sources/Image/UI/Main.spriteatlas"),
            base + "/sources/prefab/image\\ui\\mainatlas.pack");
  // A leading Assets is dropped when a backslash follows it and kept when a forward slash does.
  EXPECT_EQ(ImageURL("Assets\\a.png"), base + "/Image/a.png");
  EXPECT_EQ(ImageURL("Assets/a.png"), base + "/Image/Assets/a.png");
}

}  // namespace
