#include <gmock/gmock.h>

#include "core/entity/EntityManager.h"
#include "core/storage/RoleData.h"
#include "dressup/posing/BodyIKManager.h"
#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/events/EventTrigger.h"
#include "support/GameFixture.h"
#include "ui/widgets/GoldComponent.h"
#include "ui/widgets/MyButton.h"
#include "ui/widgets/MyImage.h"
#include "ui/widgets/MyText.h"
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
  saved->propType = PropType::Forever;
  MyText* temporary = Node::Create("Temporary")->Add<MyText>();
  temporary->property = "Mood";
  temporary->defaultValue = "calm";
  Frames();
  Get<RoleData>()->SetRoleData("Streak", 3);
  EXPECT_EQ(saved->text, "Day 3");
  EXPECT_EQ(temporary->text, "calm");

  Entity* client = Get<EntityManager>()->CreateEntity(EntityType::Cloth);
  temporary->ChangeEntity(client);
  Get<EntityManager>()->SetCustomProp(client, "Mood", "glad");
  Get<RoleData>()->SetRoleTempData("Mood", "cross");
  EXPECT_EQ(temporary->text, "glad");
}

TEST_F(WidgetTest, TheGoldCounterCatchesUpWhenItIsShownAgain) {
  Boot();
  Node* counter = Node::Create("Gold");
  const Text* amount = Node::Create("Text", counter)->Add<Text>();
  counter->Add<GoldComponent>();
  Get<RoleData>()->SetGold(150);
  counter->SetActive(false);
  Get<RoleData>()->SetGold(2147483647);
  EXPECT_EQ(amount->text, "150");
  counter->SetActive(true);
  EXPECT_EQ(amount->text, "2147483647");
}

TEST_F(WidgetTest, ImagesComeFromTheLanguagesFolderAndFromBuiltInAtlases) {
  const std::filesystem::path assets = OwnAssets();
  ASSERT_FALSE(
      ReplaceFile(assets / "Image/CopyImage/Language/English/Logo.png", EncodePng(Bitmap(3, 2))));
  ASSERT_FALSE(ReplaceFile(assets / "Resources/SpriteAtlas/Rewards.json",
                           R"({"Sprites": ["Coin", "StarFull"]})"));
  Boot();
  MyImage* image = Node::Create("Logo")->Add<MyImage>();
  image->moreLanguage = true;
  image->m_AtlasPath = "Image/CopyImage/Language/ChineseShop";
  EXPECT_EQ(image->PathIn("French"), "Image/CopyImage/Language/French/FrenchShop");
  image->type = ImageType::Sprite;
  image->SetPdfPath("Assets/Sources/Image/CopyImage/Language/Chinese/Logo.png");
  ASSERT_TRUE(RunUntil([&] { return image->sprite != nullptr; }));
  EXPECT_EQ(image->sprite->Size(), Vec2(3, 2));

  UIResourceLoadManager& atlases = *UIResourceLoadManager::Instance();
  EXPECT_EQ(atlases.LoadSprites("Rewards").at(1), atlases.LoadSprite("Rewards", "StarFull"));
  EXPECT_EQ(atlases.LoadSprite("Nothing", "Coin"), nullptr);
}

TEST_F(WidgetTest, AHandleFollowsItsPointAndPassesDragsOnOnlyWhilePosing) {
  options.screenSize = {1080, 2340};
  Boot();
  Node* node = Node::Create("Handle", Find("Canvas"));
  auto* handle = node->Add<UpdateTitleComponent>();
  handle->mTitleItem = node;
  Node* hand = Node::Create("Hand");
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
  EXPECT_EQ(moved, Vec2(3, 4));
}

}  // namespace
