/*
 * Checks how designs and their pictures are kept: the numbering of new designs, what happens when
 * a picture cannot be written, and how many photos stay loaded. The tests prepare a save or the
 * data folder, start the game, act through the store or the ranking screen, and then look at the
 * save, the log or the textures.
 */
#include <gmock/gmock.h>

#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/RawImage.h"
#include "support/Designs.h"
#include "support/GameFixture.h"
#include "ui/screens/GUIManager.h"

namespace {

using engine::Json;

class DesignStoreTest : public GameFixture {
 protected:
  static RoleManager& Store() { return *Get<RoleManager>(); }

  const engine::Bitmap picture{3, 5, {10, 20, 30, 255}};
};

TEST_F(DesignStoreTest, AnIndexIsNeverGivenOutAgain) {
  PrepareSave(SaveWithDesigns({4, 5}));
  Boot();
  Store().ClearSaveData("1", "2");
  Store().PhotoTex = engine::Texture::Create(picture);
  Store().SaveClosetData();

  const Json save = ReadSave();
  // Design 2 was removed, yet the new one becomes 3 and not 2, so nothing left over from the old
  // design can be taken for its own.
  EXPECT_EQ(save["RankClothList2D"], Json({{"1", "1"}, {"3", "ClosetPhoto"}}));
  EXPECT_EQ(save["NewPhoto"], true);
  EXPECT_EQ(ReadPicture(DataFolder() / "ClothIcon_ClosetPhoto_3.png"), picture);
}

TEST_F(DesignStoreTest, ADamagedCounterDoesNotLeadToAnIndexInUse) {
  for (const char* list : {"RankClothList2D", "RankClothList3D", "ClothSubListSkirt"}) {
    // The counter is no number, and the highest index in use is 7, so 8 must come next. One list
    // at a time shows that each of the three is searched.
    PrepareSave({{"RankClothIndex", "many"}, {list, {{"7", "1"}, {"2", "1"}}}});
    Boot();
    EXPECT_EQ(Store().GetRankClothIndex(), "8") << list;
    EXPECT_THAT(TakeLog(), testing::Contains(testing::HasSubstr("RankClothIndex")));
  }
}

TEST_F(DesignStoreTest, APictureThatCouldNotBeWrittenIsNeitherReportedSavedNorAnnounced) {
  Boot();
  std::vector<std::string> announced;
  Get<RoleData>()->Bind("ClothSceneIcon", [&](Entity*, const PropValue& garment) {
    announced.push_back(*garment.Text());
  });
  // A folder that is not empty stands where the picture should go, so a file can neither be opened
  // there nor moved over it.
  create_directories(DataFolder() / "Blocked.png/InTheWay");
  Store().FadePhotoTex = engine::Texture::Create(picture);

  EXPECT_FALSE(Store().SaveTextureData("Blocked", Store().FadePhotoTex));
  Store().SaveSceneClothIconTexture("Blocked", "7");
  Store().SaveSceneClothIconTexture("Free", "8");
  EXPECT_THAT(announced, testing::ElementsAre("8"));
  // One message for each of the two tries at the blocked name.
  EXPECT_THAT(TakeLog(), testing::SizeIs(2));
}

TEST_F(DesignStoreTest, OfFiveHundredPhotosOnlyThoseInViewAreInMemory) {
  constexpr int kDesigns = 500;
  PrepareSave(SaveWithDesigns(std::vector(kDesigns, 1)));
  for (int i = 1; i <= kDesigns; ++i) {
    WritePicture(DataFolder() / fmt::format("ClothIcon_1_{}.png", i), picture);
  }
  Boot();
  Get<GUIManager>()->ShowGUI("RankGUI");
  Wait(1);

  engine::Node* list = Find("GroupPlayer/Scroll View");
  // Weak pointers, since owning ones would themselves keep the photos in memory. A photo that is
  // loaded again under the same name replaces its older entry.
  std::map<std::string, std::weak_ptr<engine::Texture>> seen;
  // Goes from 1 down to 0 in 501 positions, small enough steps that no photo is skipped.
  for (int step = kDesigns; step >= 0; --step) {
    list->Get<engine::ScrollView>()->SetNormalizedPosition(1, float(step) / kDesigns);
    Frames();
    for (const auto* image : list->GetAllInChildren<engine::RawImage>()) {
      if (image->texture) seen[image->texture->name] = image->texture;
    }
  }
  const auto inMemory = [&] {
    return std::ranges::count_if(seen, [](const auto& photo) { return !photo.second.expired(); });
  };
  // Proves that the walk met all the photos; otherwise a list that showed none would pass the
  // limit below.
  EXPECT_EQ(std::ssize(seen), kDesigns);
  EXPECT_LE(inMemory(), 8);

  // Hiding the screen must let go of the last photos too.
  Get<GUIManager>()->HideGUI("RankGUI");
  EXPECT_EQ(inMemory(), 0);
}

}  // namespace
