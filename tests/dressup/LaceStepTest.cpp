/*
 * Plays the lace step through its screen, once with the plain picker and once with the recycling
 * one. The fixture boots a game with four free laces and advances to the step; the tests then tap
 * cells or move the tint slider. They compare the picker's marks, read from the cells, with the
 * laces that ItemManager holds for each slot.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <map>

#include "dressup/lace/BuffManager.h"
#include "engine/painting/Materials.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "flow/items/ItemManager.h"
#include "flow/modes/GameModeManager.h"
#include "flow/steps/StepManager.h"
#include "support/GameFixture.h"

namespace {

using engine::Color;
using engine::Node;
using testing::ElementsAre;
using enum StepSubType;

/// The parameter is GameGUI_Video, whose screen has the plain picker.
class LaceStep : public GameFixture, public testing::WithParamInterface<bool> {
 protected:
  // The settings and the replaced table are in place before Boot() loads the game. The waits let
  // each step settle before NextStep() is asked for the following one.
  LaceStep() {
    Set("GameGUI_Video", GetParam() ? "true" : "false");
    Set("AllFree", "true");
    // Two hats and two hair clips, which are all in view.
    ReplaceTable("BuffConfig", engine::Json::parse(R"({"all": [{"ID": "P", "SubList": "1-4"}]})"));
    Boot();
    Get<GameModeManager>()->ChangeMode(ModeType::Normal);
    Get<GameModeManager>()->StartEvent();
    for (int step = 0; step < 2; ++step) {
      Wait(2);
      Get<StepManager>()->NextStep();
    }
    Wait(2);
  }

  /// By the ID of their lace.
  static std::map<int, Node*> Cells() {
    std::map<int, Node*> cells;
    for (Node* cell : Find("BuffGroup/Picker")->Subtree()) {
      // Nodes without a running icon are skipped, which leaves out parts of cells and cells not in
      // use. The ID is the number in the sprite name, so "LaceIcon_3" becomes 3, and the map keeps
      // Marked() in ascending order.
      const auto* icon = cell->Find<engine::Image>("Unlock/Image");
      if (!icon || !icon->IsRunning()) continue;
      cells[std::stoi(icon->sprite->name.substr(strlen("LaceIcon_")))] = cell;
    }
    return cells;
  }

  void TapLace(int id) {
    Tap(Cells().at(id));
    Wait(0.5f);
  }

  static std::vector<int> Marked() {
    std::vector<int> marked;
    for (const auto& [id, cell] : Cells()) {
      if (cell->At("Choose")->IsActive()) marked.push_back(id);
    }
    return marked;
  }

  // Null stands for an empty slot, so tests can use the result as a condition. TintIn() needs a
  // slot that is filled.
  static Node* LaceIn(StepSubType slot) {
    const auto laces = Get<ItemManager>()->GetItemList(BuffManager::GetIndex(slot, "BuffEntity"));
    return laces.empty() ? nullptr : laces.front();
  }

  static engine::Color32 TintIn(StepSubType slot) {
    return engine::FindMaterial(LaceIn(slot))->GetColor().To32();
  }
};

INSTANTIATE_TEST_SUITE_P(Dressup, LaceStep, testing::Bool(),
                         [](const auto& info) { return info.param ? "Plain" : "Recycling"; });

TEST_P(LaceStep, ATapPutsALaceOnReplacesItOrTakesItOff) {
  EXPECT_EQ(Cells().size(), 4u);
  TapLace(1);
  TapLace(2);
  EXPECT_THAT(LaceIn(LaceA)->Name(), testing::StartsWith("Lace_2"));
  EXPECT_THAT(Marked(), ElementsAre(2));
  TapLace(3);
  EXPECT_TRUE(LaceIn(LaceA) && LaceIn(LaceB));
  // Laces 1 and 2 share slot A, and 3 goes to slot B. The plain picker marks just the last tap,
  // the recycling one every lace worn, so taking off 2 leaves no mark in the first and 3 in the
  // second.
  EXPECT_EQ(Marked(), GetParam() ? std::vector({3}) : std::vector({2, 3}));
  TapLace(2);
  EXPECT_FALSE(LaceIn(LaceA));
  EXPECT_EQ(Marked(), GetParam() ? std::vector<int>() : std::vector({3}));
}

TEST_P(LaceStep, TheSliderTintsOnlyTheLaceChosenLastAndANewOneStartsPlain) {
  Node* slider = Find("Tint/Slider");
  TapLace(1);
  Tap(slider);
  const engine::Color32 tint = TintIn(LaceA);
  EXPECT_LT(tint.b, 160) << "the gradient's middle lies between yellow and green";

  TapLace(3);
  // A newly chosen lace puts the slider back to 0, which means untinted white, without touching
  // the lace tinted before.
  EXPECT_EQ(slider->Get<engine::Slider>()->Value(), 0);
  EXPECT_EQ(TintIn(LaceB), Color::White().To32());
  slider->Get<engine::Slider>()->SetValue(0.8f);
  EXPECT_NE(TintIn(LaceB), Color::White().To32());
  Get<StepManager>()->NextStep();
  Wait(1);
  EXPECT_EQ(TintIn(LaceA), tint);
}

}  // namespace
