/*
 * Drives the colour panel of the background screen through its click areas, slider and buttons,
 * and compares the preview with the tint on the background's material. Moving the controls changes
 * the preview alone; a press on a saved swatch changes the tint.
 */
#include "gallery/background/ColorPick.h"

#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "gallery/background/ColorPickClick.h"
#include "gallery/background/MapManager.h"
#include "support/GameFixture.h"
#include "ui/screens/GUIManager.h"

namespace {

class ColorPickTest : public GameFixture {
 protected:
  ColorPickTest() {
    Boot();
    Get<GUIManager>()->ShowGUI("MapGUI");
    Wait(0.2f);
    Find("MapGUI/TintBtn")->Get<engine::Toggle>()->SetOn(true);
    Frames();
    panel = Find("MapGUI/ColorPick");
  }

  /// `point` is in halves of the area's size, from its centre.
  void Press(const char* area, engine::Vec2 point) {
    auto* click = panel->At<ColorPickClick>(area);
    // A coordinate of 1 is the area's edge, so 5 or 9 lies well outside it. Calling the handler
    // directly lets such a press arrive at all.
    click->ClickPoint = {point * click->GetNode()->GetRect()->Size() / 2.f, 0};
    click->Click();
  }
  std::string Preview() const { return panel->At<engine::Image>("Paint")->color.ToHex(); }
  static std::string Tint() { return Get<MapManager>()->MapMaterial()->GetColor().ToHex(); }

  engine::Node* panel = nullptr;
};

TEST_F(ColorPickTest, MixesHueSaturationBrightnessAndOpacityAndHoldsPressesInside) {
  // Red at half saturation and half brightness: 0.5 is 80, and half of that is 40.
  EXPECT_EQ(Preview(), "804040FF");
  // Held at the corner of full saturation and brightness, so that the hues below come out pure.
  Press("Saturation", {5, 5});
  // The hue runs from 0 to 360 degrees from bottom to top: 1/3 is two thirds of the way up, 240
  // degrees, which is blue. Both ends are red, and 9 counts as the top.
  for (const auto& [y, colour] : {std::pair(9.f, "FF0000FF"),
                                  {2 / 3.f, "FF00FFFF"},
                                  {1 / 3.f, "0000FFFF"},
                                  {-1 / 3.f, "00FF00FF"},
                                  {-1.f, "FF0000FF"}}) {
    Press("Hue", {0, y});
    EXPECT_EQ(Preview(), colour) << y;
  }
  // The bottom edge is black whatever the hue.
  Press("Saturation", {0, -1});
  panel->At<engine::Slider>("Slider")->SetValue(0.5f);
  EXPECT_EQ(Preview(), "00000080");
  EXPECT_EQ(panel->At<engine::Text>("Slider/Text")->text, "0.50");
  EXPECT_EQ(Tint(), "FFFFFFFF") << "until it is applied";
}

TEST_F(ColorPickTest, KeepsTheSevenNewestSwatchesEachOfWhichAppliesItsColour) {
  std::vector<std::string> saved, applied;
  for (int i = 0; i < 9; ++i) {
    // Steps of a tenth keep the nine hues apart, so a swatch in the wrong place shows.
    Press("Hue", {0, i / 10.f});
    panel->At<engine::Button>("Save/Btn")->onClick();
    saved.push_back(Preview());
  }
  for (auto* swatch : panel->At("Save/Parent")->GetAllInChildren<engine::Button>()) {
    swatch->onClick();
    applied.push_back(Tint());
  }
  // Of nine saved colours the first two have been dropped, and the rest stand from oldest to
  // newest.
  EXPECT_THAT(applied, testing::ElementsAreArray(saved.begin() + 2, saved.end()));
}

}  // namespace
