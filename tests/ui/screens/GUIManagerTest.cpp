/*
 * Checks how screens are loaded, cached, hidden and destroyed, and how layouts adapt to the shape
 * of the display. A first ShowGUI() finishes some frames later and answers through its callback,
 * whereas a loaded screen is shown within the call. The layout tests set the screen size before
 * Boot() and compare the results with a canvas designed for 720 by 1280.
 */
#include "ui/screens/GUIManager.h"

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "support/GameFixture.h"
#include "ui/screens/Adaption.h"
#include "ui/screens/GameTypeManager.h"

using engine::Node;
using testing::HasSubstr;

using GUIManagerTest = GameFixture;

TEST_F(GUIManagerTest, LoadsOnceAndThenShowsTheSameCopyAtOnce) {
  Boot();
  GUIManager* gui = Get<GUIManager>();
  std::vector<Node*> shown;
  const auto note = [&](Node* screen) { shown.push_back(screen); };
  gui->ShowGUI("ADRewardGUI", note);
  gui->ShowGUI("ADRewardGUI", note);
  EXPECT_TRUE(shown.empty());
  Frames(2);
  Node* screen = Find("GUIParent/ADRewardGUI");
  // Two requests made while the screen was loading give one copy and one callback.
  EXPECT_THAT(shown, testing::ElementsAre(screen));
  EXPECT_TRUE(gui->GetCommonScript("ADRewardGUI"));

  gui->HideGUI("ADRewardGUI");
  EXPECT_FALSE(screen->IsActive());
  EXPECT_TRUE(gui->IsGUIHide("ADRewardGUI"));
  gui->ShowGUI("ADRewardGUI", note);
  EXPECT_THAT(shown, testing::ElementsAre(screen, screen));
  EXPECT_TRUE(screen->IsActive());

  gui->Destroy("ADRewardGUI");
  // After Destroy() the screen has to be loaded anew, so its callback needs frames again.
  gui->ShowGUI("ADRewardGUI", note);
  Frames(2);
  EXPECT_EQ(shown.size(), 3u);
}

TEST_F(GUIManagerTest, TheOverlayFillsItsBarAndStaysInFront) {
  Boot();
  GUIManager* gui = Get<GUIManager>();
  gui->ShowGUIBase("LoadingGUI");
  gui->ShowGUI("ADRewardGUI");
  Node* overlay = gui->GetNodeBase("LoadingGUI");
  const auto* bar = overlay->At<engine::Image>("Bar/ImageBar");
  EXPECT_EQ(bar->fillAmount, 0);
  Wait(1.1f);
  EXPECT_EQ(bar->fillAmount, 1);
  // The last sibling is drawn in front, and the overlay keeps that place although the other screen
  // was requested after it.
  EXPECT_EQ(overlay->Parent()->Children().back(), overlay);
  gui->HideAllGUI();
  EXPECT_FALSE(overlay->IsActive());
}

TEST_F(GUIManagerTest, AMissingScreenIsReportedOnceUnderItsPrefixedKey) {
  Boot();
  // Without a game type the key gets the prefix "null", which gives the "nulladreward" expected in
  // the log.
  Get<GameTypeManager>()->SetGameType(std::nullopt);
  for (int i = 0; i < 2; ++i) {
    Get<GUIManager>()->ShowGUI("ADRewardGUI", [] { ADD_FAILURE(); });
    Frames(2);
  }
  const auto failure =
      testing::AllOf(HasSubstr("LoadAssetBundle Fail!"), HasSubstr("nulladreward"));
  // Both attempts fail, but only the first may write the message.
  EXPECT_THAT(TakeLog(), testing::Contains(failure).Times(1));
}

TEST_F(GUIManagerTest, LayoutsAdaptToATallScreen) {
  options.screenSize = {1080, 2340};
  Boot();
  const auto place = [](float y) {
    Node* node = Node::Create("Adapted", Find("Canvas"));
    node->AddRect()->SetLayout({.anchoredPosition = {0, y}, .sizeDelta = {720, 1280}});
    return node;
  };
  Node *backdrop = place(0), *top = place(600), *bottom = place(-600), *lens = place(0);
  backdrop->Add<AdaptionBG>();
  top->Add<AdaptionHeight>();
  bottom->Add<AdaptionHeight>()->adaPos = AdaPosHeight::Bottom;
  auto* camera = lens->Add<engine::Camera>();
  lens->Add<AdaptionCamera>();
  Frames(2);
  // A width of 1080 maps to 720 units, so 2340 becomes 1560, which is 280 more than designed. Half
  // of that, 140, moves the top item from 600 to 740 and the bottom one from -600 to -740. The
  // field of view is 60 * 1560 / 1280 = 73.125.
  EXPECT_NEAR(backdrop->GetRect()->Size().y, 1560, 0.01);
  EXPECT_NEAR(top->LocalPosition().y, 740, 0.01);
  EXPECT_NEAR(bottom->LocalPosition().y, -740, 0.01);
  EXPECT_NEAR(camera->fieldOfView, 73.125, 0.01);
}

TEST_F(GUIManagerTest, OnABroadScreenABackdropStillFillsTheCanvas) {
  options.screenSize = {768, 1024};
  Boot();
  const Node* backdrop = Get<GUIManager>()->GetNodeBase("LoadingGUI")->At("Backdrop");
  // This screen is wider in proportion than the design, so the height stays 1280 and the width
  // becomes 768 * 1280 / 1024 = 960.
  EXPECT_EQ(backdrop->GetRect()->Size(), engine::Vec2(960, 1280));
}
