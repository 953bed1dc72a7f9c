/*
 * Checks which background the stage shows, read from the texture on the manager's material, and
 * how backgrounds are named and bought. The game is already started when a test begins, so
 * whatever has to be there at loading needs another `Boot`.
 */
#include "gallery/background/MapManager.h"

#include <gmock/gmock.h>

#include "core/assets/ImageSetting.h"
#include "core/config/GameSetting.h"
#include "core/language/LanguageManager.h"
#include "core/storage/RoleData.h"
#include "dressup/garment/ClothManager.h"
#include "engine/render/Images.h"
#include "engine/render/Texture.h"
#include "gallery/background/MapBG.h"
#include "support/GameFixture.h"

namespace {

using testing::ElementsAre;

class MapManagerTest : public GameFixture {
 protected:
  MapManagerTest() { Boot(); }

  static MapManager& Maps() { return *Get<MapManager>(); }
  static std::string Shown() { return Maps().MapMaterial()->GetTexture()->name; }
};

TEST_F(MapManagerTest, TheStageFollowsTheChoiceOnlyDuringALevelThatAllowsIt) {
  Maps().SetNowMapBGID("Garden");
  // The choice is made but no level has started, so the stage still shows the earlier picture.
  EXPECT_EQ(Shown(), "BackgroundBoutique");
  Maps().Start();
  EXPECT_EQ(Shown(), "BackgroundGarden");
  Maps().SetNowMapBGID("Atelier");
  EXPECT_EQ(Shown(), "BackgroundAtelier");

  Maps().ClearAll();
  GameSetting::Ins()->ChangePhotoBG = false;
  Maps().Start();
  // With changing switched off, neither the start nor the choice may move the stage from Atelier.
  Maps().SetNowMapBGID("Garden");
  EXPECT_EQ(Shown(), "BackgroundAtelier");
}

TEST_F(MapManagerTest, AModeShowsItsOwnRowUnlessAnOverrideIsSet) {
  Maps().ChangeBG(ModeType::Pub);
  // This mode has no row: the picture of the mode before stays and the log names the missing one.
  Maps().ChangeBG(ModeType::Color);
  EXPECT_EQ(Shown(), "BackgroundPub");
  EXPECT_THAT(TakeLog(), ElementsAre("MapID Erro:Color"));

  Maps().GMBG = engine::FindTexture("BackgroundRunway");
  // The override wins over the random draw.
  Maps().RandomBG();
  EXPECT_EQ(Shown(), "BackgroundRunway");
}

TEST_F(MapManagerTest, CyclingPassesThroughTheHomePicture) {
  ImageSetting::Ins()->MapBGList = {engine::FindTexture("BackgroundPub"),
                                    engine::FindTexture("BackgroundHome")};
  // The list holds two pictures but the round has three stops: Boutique comes after the last
  // entry, and then the list begins again.
  for (const std::string name : {"Pub", "Home", "Boutique", "Pub"}) {
    MapBG::Ins->ChangeBG();
    EXPECT_EQ(Shown(), "Background" + name);
  }
}

TEST_F(MapManagerTest, NamesOfBackgroundsAndPiecesFollowALaterChangeOfLanguage) {
  ReplaceTable("Language/French/MessageConfig", engine::Json::parse(R"({"all": [
      {"ID": "MapName_Garden", "Language": "Roseraie"}, {"ID": "Skirt", "Language": "Jupe"}]})"));
  // The table was replaced after the fixture's own start, so the game starts once more with it.
  Boot();
  // Fetched before the language changes, to show that a record already held gives the new name.
  const MapData* garden = Maps().GetData("Garden");
  Get<LanguageManager>()->ChangeLanguage(Language::French);
  Frames(2);
  EXPECT_EQ(garden->UIName(), "Roseraie");
  EXPECT_EQ(Get<ClothManager>()->GetData()->SubDataList.back().UIName(), "Jupe");
}

TEST_F(MapManagerTest, ABackgroundCostsExactlyItsPrice) {
  const MapData& beach = *Maps().GetData("Beach");
  auto* player = Get<RoleData>();
  // The price is 200: with 199 the background stays locked, and one more coin buys it and leaves
  // 0. Buying does not choose it.
  player->SetGold(199);
  Maps().UnlockItem(beach.ID, beach.PriceID);
  EXPECT_TRUE(beach.Lock());

  player->AddGold(1);
  Maps().UnlockItem(beach.ID, beach.PriceID);
  EXPECT_FALSE(beach.Lock());
  EXPECT_FALSE(beach.Choose());
  EXPECT_EQ(player->GetGold(), 0);
}

}  // namespace
