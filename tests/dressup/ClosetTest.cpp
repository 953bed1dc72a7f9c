/*
 * Runs the closet from a prepared save: pieces are stocked and flags set, Open writes the save,
 * boots and shows the closet, and the tests then act on its entities or tap its buttons. Results
 * are read from the scene, the gold, the log or the save written back. Stock, prices and settings
 * have to be in place before Open, because the boot loads them. Clothes change when a reference is
 * set on the room player's entity, which is also how the helpers dress her.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/camera/CcameraManager.h"
#include "core/storage/RoleData.h"
#include "core/types/PaymentType.h"
#include "dressup/catalogue/ClothSplitData.h"
#include "dressup/character/PlayerSkin.h"
#include "dressup/closet/ClosetComponent.h"
#include "dressup/closet/ClosetGUI.h"
#include "dressup/closet/ClosetManager.h"
#include "dressup/closet/ClosetProps.h"
#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "flow/items/ItemManager.h"
#include "gallery/background/MapManager.h"
#include "support/ClosetStock.h"
#include "support/GameFixture.h"
#include "ui/screens/GUIManager.h"

using engine::Node;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using enum ClothSubType;
namespace Key = StoreKeyLocal;

namespace {

class ClosetTest : public GameFixture {
 protected:
  static ClosetManager& Closet() { return *Get<ClosetManager>(); }

  void Open() {
    PrepareSave(stock.save);
    Boot();
    Get<GUIManager>()->HideGUI("StartGUI");
    Get<GUIManager>()->ShowGUI("ClosetGUI");
    // The room appears some time after the screen is shown. A failure here ends Open but not the
    // test that called it.
    ASSERT_TRUE(RunUntil([] { return Closet().RoomNode(); }));
  }

  static Node* Player() { return Closet().GetPlayeNodeByPlayerEntity(Closet().RoomPlayerEntity()); }

  /// The templates of what can be seen on the room player.
  static std::vector<std::string> Outfit() {
    std::vector<std::string> names;
    for (const Node* item : Player()->At("ItemParent")->Children()) {
      // Cuts the clone suffix: Bra_0_Entity(Clone) becomes Bra_0_Entity. A name without a
      // parenthesis is kept whole, since substr then runs to the end.
      if (item->IsActive()) names.push_back(item->Name().substr(0, item->Name().find('(')));
    }
    return names;
  }

  static void Wear(ClothSubType type, const std::string& index) {
    // Setting this reference is enough to change the outfit, with no frame in between.
    closet::SetRef(Closet().RoomPlayerEntity(), Key::ClothSubTypeEntity,
                   Closet().GetOneClothEntity(type, index), true);
  }

  // An id that no lace carries changes nothing and reports nothing.
  static void WearLace(const std::string& id) {
    for (Entity* lace : Closet().GetLaceEntityList()) {
      if (closet::Value(lace, Key::LaceID, "") != id) continue;
      closet::SetRef(Closet().RoomPlayerEntity(), Key::LaceTypeEntity, lace, true);
    }
  }

  static engine::TexturePtr PictureOn(const Entity* piece, std::string_view part) {
    const Node* main = closet::Ref<Node>(piece, Key::ClothNode)->Child(0);
    return main->At<engine::Renderer>(part)->SharedMaterial()->GetTexture();
  }

  // Rewrites the price in every cohort, so it applies whichever one the player falls into. Call it
  // before Open.
  void PayByAdvert(const std::string& priceID) {
    auto prices = engine::Json::parse(*engine::ReadFile(BakedAssets() / "Config/PriceConfig.json"));
    for (engine::Json& cohort : prices) {
      for (engine::Json& row : cohort) {
        if (row["ID"] == priceID) row["PaymentType"] = PaymentType::AD;
      }
    }
    ReplaceTable("PriceConfig", prices);
  }

  // The press, the slide and the lift each get frames of their own, so the game sees them as
  // separate events.
  void Touch(Vec2 from, Vec2 to) {
    engine::Input::Get().PressFinger(0, from);
    Frames();
    engine::Input::Get().MoveFinger(0, to);
    Frames();
    engine::Input::Get().LiftFinger(0, to);
    Frames();
  }

  // Built after the fixture's base, whose data folder it needs.
  ClosetStock stock{DataFolder()};
};

TEST_F(ClosetTest, HasAPlaceForEveryLaceAndFortyEightPieces) {
  stock.Fill();
  Open();
  EXPECT_EQ(Closet().GetClothEntityList().size(), 48u);
  EXPECT_EQ(Closet().GetLaceEntityList().size(), 30u);
  EXPECT_TRUE(Closet().AllClothPutIn());
  EXPECT_TRUE(Closet().AllLacePutIn());
}

TEST_F(ClosetTest, KeepsHerDressedWhateverIsSwapped) {
  const std::string top = stock.Add("BraB", "3"), trousers = stock.Add("Pants", "19"),
                    dress = stock.Add("Jumpsuits", "2");
  // Lace 27 is worn below, and its unlock flag must be in the save before Open writes it.
  stock.save["UnlockItemBuff27"] = true;
  Open();
  EXPECT_THAT(Outfit(), UnorderedElementsAre("Bra_0_Entity", "Skirt_0_Entity"));
  Wear(BraB, top);
  // The new top replaces the default one and leaves the skirt. The dress then replaces both.
  EXPECT_THAT(Outfit(), UnorderedElementsAre("BraB_3_Entity", "Skirt_0_Entity"));
  Wear(Jumpsuits, dress);
  WearLace("27");
  WearLace("25");
  EXPECT_THAT(Outfit(), UnorderedElementsAre("Jumpsuits_2_Entity", "Lace_27", "Lace_25"));
  const Node* ownShoes = Player()->GetInChildren<PlayerSkin>()->Shoes;
  EXPECT_FALSE(ownShoes->IsActive());

  // Trousers take off the dress, and the anklet that they would hide.
  Wear(Pants, trousers);
  // With the dress gone nothing covers the top, so the default one returns. Lace 27 goes, while 25
  // stays.
  EXPECT_THAT(Outfit(), UnorderedElementsAre("Bra_0_Entity", "Pants_19_Entity", "Lace_25"));
  Closet().RemoveAllLace();
  Closet().RemoveAllCloth();
  EXPECT_THAT(Outfit(), UnorderedElementsAre("Bra_0_Entity", "Skirt_0_Entity"));
  EXPECT_TRUE(ownShoes->IsActive());
}

TEST_F(ClosetTest, AFreedSlotGoesToTheLastPieceThatWaits) {
  // Seven skirts meet four slots, so 5, 6 and 7 wait. Deleting 2 frees a slot for 7, the last in
  // line.
  for (int i = 0; i < 7; ++i) stock.Add("Skirt", "1");
  Open();
  const auto piece = [](const char* index) { return Closet().GetOneClothEntity(Skirt, index); };
  Closet().DeleteClothByClothEntity(piece("2"));
  EXPECT_THAT(Closet().GetFreeClothEntityList(), ElementsAre(piece("5"), piece("6")));
  // The name holds the type, the design, the part and the index: piece 7 of design 1, with 1 for
  // the front.
  EXPECT_EQ(PictureOn(piece("7"), "Front")->name, "Skirt_1_1_7");
  EXPECT_FALSE(ReadSave()["ClothSubListSkirt"].contains("2"));

  // Piece 6 has no slot, so its deletion just shortens the queue.
  Closet().DeleteClothByClothEntity(piece("6"));
  EXPECT_THAT(Closet().GetFreeClothEntityList(), ElementsAre(piece("5")));
}

TEST_F(ClosetTest, AnAdvertCanPayForADeletion) {
  PayByAdvert(Key::DeleteClostClothPriceID);
  const std::string index = stock.Add("Skirt", "1");
  Open();
  Frames();
  ClosetGUI::Ins->ShowSortPop(Closet().GetOneClothEntity(Skirt, index));
  Wait(1);
  Tap(Find("DeleteBtn/Price/AD"));
  ASSERT_TRUE(RunUntil([] { return Find("NoSDKGUI/Btn/RewardBtn"); }));
  Wait(1);
  // Tapping the advert price deletes nothing yet; the piece goes when the reward is claimed.
  EXPECT_EQ(Closet().GetClothEntityList().size(), 1u);
  Tap(Find("NoSDKGUI/Btn/RewardBtn"));
  EXPECT_TRUE(RunUntil([] { return Closet().GetClothEntityList().empty(); }));
}

/// In the cohort whose photos have a price.
class ClosetPhotoTest : public ClosetTest {
 protected:
  ClosetPhotoTest() {
    // Set in the constructor, so both are in place before a test calls Open.
    Set("GM", "true");
    stock.save["RoleGroup"] = "AB2";
  }

  // Waits for the node to appear and then for another second before tapping. If it never appears,
  // the assertion leaves this helper and the test goes on.
  void Press(std::string_view path) {
    ASSERT_TRUE(RunUntil([&] { return Find(path); })) << path;
    Wait(1);
    Tap(Find(path));
    Frames(3);
  }

  static std::string Background() { return Get<MapManager>()->MapMaterial()->GetTexture()->name; }
};

TEST_F(ClosetPhotoTest, CostsItsPriceInGold) {
  Open();
  // Read from the button, so the test holds for whatever price the table sets.
  const int price = std::stoi(Find("PhotoBtn/Price/Gold/Text")->Get<engine::Text>()->text);
  Get<RoleData>()->SetGold(price - 1);
  // One coin short, the tap offers an advert instead. Cancelling it starts no photo, and the coin
  // added next makes the price exact.
  Press("NoSort/PhotoBtn");
  Press("ADRewardGUI/Info/CancleBtn");
  EXPECT_FALSE(Closet().IsClosetPhoto());

  Get<RoleData>()->AddGold(1);
  Press("NoSort/PhotoBtn");
  EXPECT_TRUE(RunUntil([] { return Find("TakePhotoGUI"); }));
  EXPECT_EQ(Get<RoleData>()->GetGold(), 0);
}

TEST_F(ClosetPhotoTest, AnAdvertCanPayUnlessTheClosetWasLeftBeforeItsReward) {
  PayByAdvert(Key::PhotoPriceID);
  Open();
  Press("PhotoBtn/Price/AD");
  Press("NoSDKGUI/Btn/RewardBtn");
  // Calls the handler directly, because Press would wait a second and give the reward time to
  // arrive first.
  Find("NoSort/BackBtn")->Get<engine::Button>()->onClick();
  Wait(1);
  EXPECT_FALSE(Closet().IsClosetPhoto());

  Press("ClosetGUIBtn");
  Press("PhotoBtn/Price/AD");
  Press("NoSDKGUI/Btn/RewardBtn");
  EXPECT_TRUE(RunUntil([] { return Find("TakePhotoGUI"); }));
}

TEST_F(ClosetPhotoTest, ShowsTheBackgroundThatIsTappedEvenIfItWasChosenBefore) {
  Open();
  Closet().StartPhoto();
  // Another background is showing at this point, so the tap below has something to change.
  EXPECT_NE(Background(), "BackgroundBoutique");
  Press("Btn/BGBtn");
  Press("Unlock/Choose");
  EXPECT_EQ(Background(), "BackgroundBoutique");
  Get<MapManager>()->SetNowMapBGID("Runway");
  EXPECT_EQ(Background(), "BackgroundRunway");

  Closet().PhotoOver();
  // With the photo over, setting an id does not show that background: the material reads Boutique,
  // not Garden.
  Get<MapManager>()->SetNowMapBGID("Garden");
  EXPECT_EQ(Background(), "BackgroundBoutique");
}

TEST_F(ClosetTest, OneKeyOpensAWardrobeAndItsCabinetAtOnce) {
  // One below the price, which is 300, as the later fall from 700 to 400 shows.
  stock.save["Gold"] = 299;
  Open();
  // Gives the closet a lace that finds no place until the second cabinet opens.
  Get<ItemManager>()->UnlockItem(ItemGroupType::Buff, "2", false);
  ClosetComponent* wardrobe = Closet().GetClosetList(ClosetType::Cloth)[1];
  const Node* cabinet = Closet().GetClosetList(ClosetType::Lace)[1]->GetNode();
  std::vector<bool> answers;
  const auto buy = [&] { wardrobe->TryUnlock([&](bool paid) { answers.push_back(paid); }); };

  buy();
  EXPECT_FALSE(Closet().AllLacePutIn());
  EXPECT_TRUE(cabinet->At("Lock")->IsActive());
  Get<RoleData>()->SetGold(700);
  buy();
  // A second purchase of an open wardrobe neither charges nor answers, so there are two answers
  // for three calls.
  buy();
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_EQ(Get<RoleData>()->GetGold(), 400);
  EXPECT_TRUE(Closet().AllLacePutIn());
  EXPECT_FALSE(cabinet->At("Lock")->IsActive());
  EXPECT_EQ(Closet().GetClothPlayerEntityList().size(), 24u);
}

TEST_F(ClosetTest, DamagedPiecesDoNotHarmTheOthers) {
  stock.Add("Skirt", "1");
  // Three kinds of damage: a text where a piece's list belongs, a list of numbers, and a whole
  // type that is no object.
  stock.save["ClothSubListSkirt"]["8"] = "Unknown";
  stock.save["ClothSubListSkirt"]["9"] = {1, 2};
  stock.save["ClothSubListPants"] = "no list";
  // Indices run on across types. After skirt 1 this piece gets 2, hence Bra_1_1_2 in the expected
  // log.
  const std::string cut = stock.Add("Bra", "1");
  // The picture keeps a valid beginning but breaks off, unlike the skirt's below, which is no
  // picture at all.
  std::filesystem::resize_file(DataFolder() / ("Bra_1_1_" + cut + ".png"), 2000);
  std::ofstream(DataFolder() / "Skirt_1_1_1.png") << "no picture";
  Open();
  const Entity* skirt = Closet().GetOneClothEntity(Skirt, "1");
  // An unreadable front falls back to the design's own texture, while the intact back is still
  // loaded from its file.
  EXPECT_EQ(PictureOn(skirt, "Front"),
            Closet().GetClothSplitDataByEntity(skirt)->MaterialDataList[0].V);
  EXPECT_EQ(PictureOn(skirt, "Back")->name, "Skirt_1_2_1");
  const Entity* top = Closet().GetOneClothEntity(Bra, cut);
  // Compares a pixel, not the texture itself: where the cut picture has no data, the design's
  // colour shows.
  EXPECT_EQ(PictureOn(top, "Front")->Pixels().At(256, 256),
            Closet().GetClothSplitDataByEntity(top)->MaterialDataList[0].V->Pixels().At(256, 256));
  EXPECT_TRUE(Closet().AllClothPutIn());
  EXPECT_THAT(TakeLog(), testing::IsSupersetOf({HasSubstr("Bra_1_1_2"), HasSubstr("Skirt_1_1_1"),
                                                HasSubstr("Unknown"), HasSubstr("design 9")}));
}

TEST_F(ClosetTest, LeavingDuringTheEntranceLeavesTheCameraOnTheStage) {
  // Leaves at two different moments of the entrance. The four seconds afterwards give any leftover
  // camera move time to show itself.
  for (const float seconds : {0.1f, 1.2f}) {
    Open();
    Wait(seconds);
    Closet().HideRoomNode();
    Wait(4);
    EXPECT_EQ(Get<CcameraManager>()->GetCameraNowState(), CameraTransState::Enter) << seconds;
    EXPECT_TRUE(engine::Camera::Main()->orthographic);
  }
}

TEST_F(ClosetTest, ATouchIsATapUpToThirtyPixels) {
  stock.Add("BraB", "3");
  Open();
  Wait(3);
  // Computed anew on each call, since a slide moves the view and the slot with it. Rounding to
  // whole pixels keeps the distances below exact.
  const auto top = [] {
    const Node* slot = Find("Bay1/Wardrobe/Parent/Tops/Slot1");
    return glm::round(Vec2(engine::Camera::Main()->WorldToScreen(slot->Position()))) - Vec2(0, 70);
  };
  const Vec2 before = top();
  // At 31 pixels the touch is a slide: the view follows, within 10 pixels, and she keeps her top.
  // At 30 it counts as a tap and dresses her.
  Touch(before, before + Vec2(31, 0));
  EXPECT_NEAR(top().x, before.x + 31, 10);
  EXPECT_THAT(Outfit(), testing::Contains("Bra_0_Entity"));
  Touch(top(), top() + Vec2(30, 0));
  EXPECT_THAT(Outfit(), testing::Contains("BraB_3_Entity"));
}

}  // namespace
