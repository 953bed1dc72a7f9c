/*
 * Checks the game's widgets inside a booted game: button, bound text, gold counter, localised and
 * atlas images, render texture and drag handle. Most tests boot, build a node with the widget,
 * change game data or the scene, and then read what the widget shows. Settings that the boot
 * depends on, such as the screen size or replaced asset files, are made before Boot().
 */
#include <gmock/gmock.h>

#include "core/entity/EntityManager.h"
#include "core/storage/RoleData.h"
#include "dressup/posing/BodyIKManager.h"
#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/Images.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/graphics/RawImage.h"
#include "support/GameFixture.h"
#include "ui/widgets/GoldComponent.h"
#include "ui/widgets/MyButton.h"
#include "ui/widgets/MyImage.h"
#include "ui/widgets/MyText.h"
#include "ui/widgets/RawImageSetRenderTexture.h"
#include "ui/widgets/UIResourceLoadManager.h"
#include "ui/widgets/UpdateTitleComponent.h"

using namespace engine;

namespace {

using WidgetTest = GameFixture;

TEST_F(WidgetTest, ABlockedButtonDropsClicksButNotSubmits) {
  Boot();
  MyButton* button = Node::Create("Button")->Add<MyButton>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  // Passing true is what blocks clicks here, and false lets them through again. The final count of
  // 2 is one submit made while blocked and one click made afterwards.
  SC::BtnInteractable(true);
  button->OnClick({});
  EXPECT_EQ(clicks, 0);
  button->OnSubmit();
  SC::BtnInteractable(false);
  button->OnClick({});
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ABoundTextFollowsItsValueAndItsEntity) {
  Boot();
  MyText* saved = Node::Create("Saved")->Add<MyText>();
  saved->textID = "GameDayName";
  saved->property = "Streak";
  // This text reads the lasting role data written by SetRoleData; the other keeps the default kind
  // and belongs to the temporary data.
  saved->propType = PropType::Forever;
  MyText* temporary = Node::Create("Temporary")->Add<MyText>();
  temporary->property = "Mood";
  temporary->defaultValue = "calm";
  Frames();
  Get<RoleData>()->SetRoleData("Streak", 3);
  // The "GameDayName" text wraps the value 3, while the property that has no value yet shows its
  // default.
  EXPECT_EQ(saved->text, "Day 3");
  EXPECT_EQ(temporary->text, "calm");

  Entity* client = Get<EntityManager>()->CreateEntity(EntityType::Cloth);
  temporary->ChangeEntity(client);
  Get<EntityManager>()->SetCustomProp(client, "Mood", "glad");
  Get<RoleData>()->SetRoleTempData("Mood", "cross");
  // Once bound to an entity, the text takes that entity's "glad" and ignores the role's later
  // "cross".
  EXPECT_EQ(temporary->text, "glad");
}

TEST_F(WidgetTest, TheGoldCounterCatchesUpWhenItIsShownAgain) {
  Boot();
  Node* counter = Node::Create("Gold");
  const Text* amount = Node::Create("Text", counter)->Add<Text>();
  counter->Add<GoldComponent>();
  Get<RoleData>()->SetGold(150);
  counter->SetActive(false);
  // The largest 32-bit signed value, set while the counter is inactive: the text must stay at 150
  // until activation refreshes it, and must then show every digit.
  Get<RoleData>()->SetGold(2147483647);
  EXPECT_EQ(amount->text, "150");
  counter->SetActive(true);
  EXPECT_EQ(amount->text, "2147483647");
}

TEST_F(WidgetTest, ImagesComeFromTheLanguagesFolder) {
  const std::filesystem::path assets = OwnAssets();
  // The odd size of 3 by 2 identifies this picture later. ReplaceFile must give a false result for
  // the test to go on.
  ASSERT_FALSE(
      ReplaceFile(assets / "Image/CopyImage/Language/English/Logo.png", EncodePng(Bitmap(3, 2))));
  Boot();
  MyImage* image = Node::Create("Logo")->Add<MyImage>();
  image->moreLanguage = true;
  image->m_AtlasPath = "Image/CopyImage/Language/ChineseShop";
  // The language replaces "Chinese" in the name and is also inserted as a folder: "ChineseShop"
  // becomes "French/FrenchShop".
  EXPECT_EQ(image->PathIn("French"), "Image/CopyImage/Language/French/FrenchShop");
  image->type = ImageType::Sprite;
  // The path names the Chinese folder, yet the sprite that arrives has the size of the English
  // file written above.
  image->SetPdfPath("Assets/Sources/Image/CopyImage/Language/Chinese/Logo.png");
  ASSERT_TRUE(RunUntil([&] { return image->sprite != nullptr; }));
  EXPECT_EQ(image->sprite->Size(), Vec2(3, 2));
}

TEST_F(WidgetTest, ABakedAtlasIsStreamedToAnImageAndIsBuiltIn) {
  Boot();
  const auto show = [&](std::string path, std::string name) {
    MyImage* image = Node::Create("Picture")->Add<MyImage>();
    // Starting from "Coin" separates the outcomes: "Coin" afterwards means that the image was left
    // alone, and an empty result that it has no named sprite.
    image->sprite = FindSprite("Coin");
    image->m_AtlasPath = "Assets/Sources/Image/" + path;
    image->ImageName = name;
    Frames(5);
    return image->sprite ? image->sprite->name : "";
  };
  EXPECT_EQ(show("Loading.spriteatlas", "Loading_Arch"), "Loading_Arch");
  // The atlas exists but lacks this name, so the old sprite goes. With an atlas that cannot be
  // loaded, as in the next case, it stays.
  EXPECT_EQ(show("Loading.spriteatlas", "StarFull"), "");
  EXPECT_EQ(show("Missing.spriteatlas", "Loading_Arch"), "Coin");
  EXPECT_THAT(TakeLog(), testing::Contains(testing::HasSubstr("missingatlas")));
  // The extension is matched by case, so this spelling is refused with a path error.
  EXPECT_EQ(show("Loading.SpriteAtlas", "Loading_Arch"), "Coin");
  // ElementsAre permits a single line, so the message about the missing atlas has to be taken from
  // the log before this.
  EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr("LoadAtlas Path Error")));

  UIResourceLoadManager& atlases = *UIResourceLoadManager::Instance();
  // Both calls must answer with the very same sprite object, since pointers are compared.
  EXPECT_EQ(atlases.LoadSprites("Loading").at(1), atlases.LoadSprite("Loading", "Loading_Dress"));
  EXPECT_EQ(atlases.LoadSprite("Missing", "Coin"), nullptr);
}

TEST_F(WidgetTest, ARawImageShowsItsRenderCameraIfTheSceneHasIt) {
  Boot();
  auto* camera = Node::Create("Player", Node::Create("RenderCamera"))->Add<Camera>();
  camera->target = FindTexture("Coin");
  using enum RawImageSetRenderTexture::RenderTexType;
  // Only "Player" exists below "RenderCamera". For Pack no camera is found and the image keeps its
  // own "StarFull".
  for (const auto& [type, shown] : {std::pair{Player, "Coin"}, {Pack, "StarFull"}}) {
    Node* node = Node::Create("View");
    // Inactive while it is assembled, so that the type is already set when the component first
    // becomes active.
    node->SetActive(false);
    node->Add<RawImage>()->texture = FindTexture("StarFull");
    node->Add<RawImageSetRenderTexture>()->type = type;
    node->SetActive(true);
    EXPECT_EQ(node->Get<RawImage>()->texture, FindTexture(shown));
  }
}

TEST_F(WidgetTest, AHandleFollowsItsPointAndPassesDragsOnOnlyWhilePosing) {
  options.screenSize = {1080, 2340};
  Boot();
  Node* node = Node::Create("Handle", Find("Canvas"));
  auto* handle = node->Add<UpdateTitleComponent>();
  handle->mTitleItem = node;
  Node* hand = Node::Create("Hand");
  // 690 is 150 pixels right of the middle of a screen 1080 wide. On a canvas 720 wide that is 150
  // * 720 / 1080 = 100 units, and 1170 is the middle height, hence the expected (100, 0, 0).
  hand->SetPosition(Camera::Main()->ScreenToWorld({690, 1170, 10}));
  handle->ChangeTitlePos(hand);
  EXPECT_LT(glm::distance(node->LocalPosition(), Vec3(100, 0, 0)), 0.1f);

  Vec2 moved(0);
  handle->mCallback = [&](Vec2 delta, Node*) { moved += delta; };
  node->Add<EventTrigger>()->On(UiEvent::Drag).Add({handle, &UpdateTitleComponent::OnDrag});
  for (bool posing : {false, true}) {
    Get<BodyIKManager>()->IsControl = posing;
    SendUiEvent(node, UiEvent::Drag, {.position = {500, 500}, .delta = {3, 4}});
  }
  // Two equal drags were sent; a sum of (3, 4) instead of (6, 8) shows that the one outside posing
  // was dropped.
  EXPECT_EQ(moved, Vec2(3, 4));
}

}  // namespace
