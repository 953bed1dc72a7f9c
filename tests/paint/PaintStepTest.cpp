/*
 * Plays the paint step through simulated fingers and compares the dress's textures pixel by pixel.
 * Enter brings the game to the step and keeps the unpainted dress in `bare`; Choose, Stroke, Drag
 * and Tap then act as a player would, and Dress takes snapshots to compare. Each test runs twice,
 * painting on a flat picture and on the model, and must call Enter first.
 */
#include <gmock/gmock.h>

#include "dressup/character/PlayerManager.h"
#include "dressup/garment/ClothManager.h"
#include "engine/input/Input.h"
#include "engine/painting/Materials.h"
#include "engine/render/Camera.h"
#include "engine/render/Images.h"
#include "engine/render/Material.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiSpace.h"
#include "flow/modes/GameModeManager.h"
#include "flow/steps/StepManager.h"
#include "paint/PaintManager.h"
#include "support/GameFixture.h"

namespace {

using engine::Bitmap;
using engine::Input;
using engine::Vec2;

/// The front and the back of a dress.
using Panels = std::vector<Bitmap>;

// Walks the pixels of `one`, so `other` must have at least as many.
int CountChanged(const Bitmap& one, const Bitmap& other) {
  int count = 0;
  for (size_t i = 0; i < one.Pixels().size(); ++i) count += one.Pixels()[i] != other.Pixels()[i];
  return count;
}

/// The paint step of a level with every brush; the parameter is PaintOnModel.
class PaintStep : public GameFixture, public testing::WithParamInterface<bool> {
 protected:
  // The settings go in before Boot, and `bare` is taken last, once design "2" is on.
  void Enter() {
    Set("PaintOnModel", GetParam() ? "true" : "false");
    Set("AllFree", "true");
    Boot();
    Get<GameModeManager>()->ChangeMode(ModeType::Normal);
    Get<GameModeManager>()->StartEvent();
    Wait(3);
    Wear("2");
    bare = Dress();
  }

  /// From the garment step.
  void Wear(const std::string& design) {
    Get<ClothManager>()->SetClothID(design);
    Get<StepManager>()->NextStep();
    Wait(1);
  }

  // Copies the pixels, so a snapshot stays as it was while painting goes on. Index 0 is the front
  // and 1 the back.
  static Panels Dress() {
    Panels panels;
    for (engine::Node* panel : Get<ClothManager>()->GetClothSplitItems(ClothSubType::Jumpsuits)) {
      panels.push_back(engine::FindMaterial(panel)->GetTexture()->Pixels());
    }
    return panels;
  }

  static Vec2 PlaceOf(std::string_view path) { return engine::ScreenRectOf(*Find(path))->Centre(); }

  /// A pixel on the dress's front, where it is painted.
  Vec2 Middle() const {
    // The flat picture is a UI rectangle with a place on screen, whereas the model's pelvis has to
    // be projected through the main camera.
    if (!GetParam()) return PlaceOf("ColorRect");
    return engine::Camera::Main()->WorldToScreen(Find("Bip001/Pelvis")->Position());
  }

  // The type of step is set before its brush, and the frames afterwards let the game take up both.
  void Choose(StepSubType type, const std::string& brush) {
    Get<StepManager>()->SetStepSubType(type);
    Get<PaintManager>()->SetBrushID(type, brush, true);
    Frames();
  }

  /// A first small move lets the UI see a drag begin before the leap.
  void Drag(Vec2 from, Vec2 to) {
    // `from` and `to` must differ, as the direction between them is normalized. A Stroke presses
    // 200 pixels left of the middle, moves to 180 left of it and then leaps to 200 right.
    Input::Get().PressFinger(0, from);
    Frames();
    for (Vec2 point : {from + glm::normalize(to - from) * 20.f, to}) {
      Input::Get().MoveFinger(0, point);
      Frames();
    }
    Input::Get().LiftFinger(0, to);
    Frames(2);
  }

  void Stroke() { Drag(Middle() - Vec2(200, 0), Middle() + Vec2(200, 0)); }

  void Tap(std::string_view path) {
    // No frame runs between the press and the lift.
    Input::Get().PressFinger(0, PlaceOf(path));
    Input::Get().LiftFinger(0, PlaceOf(path));
    Frames(3);
  }

  // The dress as it was before any paint, which the tests compare against.
  Panels bare;
};

INSTANTIATE_TEST_SUITE_P(Paint, PaintStep, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnModel" : "Flat"; });

TEST_P(PaintStep, EveryKindOfBrushPaintsInsideTheMaskAndUndoesExactly) {
  Enter();
  std::vector<Panels> states{bare};
  Choose(StepSubType::Color, "5");
  Stroke();
  states.push_back(Dress());
  Choose(StepSubType::Image, "101");
  // A stamp follows the finger as a preview and needs its button to be applied, unlike the brushes
  // that paint by a stroke.
  Tap("Chartlet/PaintBtn");
  states.push_back(Dress());
  Choose(StepSubType::ReplaceImage, "202");
  Stroke();
  states.push_back(Dress());
  Choose(StepSubType::Particle, "301");
  Stroke();
  states.push_back(Dress());

  // Where the mask's alpha is 0, the front must still equal the bare dress after all four brushes.
  // Both images are walked with one index, so they must share a size.
  const Bitmap mask = engine::FindTexture("Jumpsuits_2_a_M")->Pixels();
  for (size_t i = 0; i < mask.Pixels().size(); ++i) {
    if (mask.Pixels()[i].a > 0) continue;
    ASSERT_TRUE(states.back()[0].Pixels()[i] == bare[0].Pixels()[i]);
  }
  // Runs from the last state down to 1, so `i - 1` never wraps below zero. Needing over 300
  // changed pixels proves that there was something to undo.
  for (size_t i = states.size() - 1; i > 0; --i) {
    EXPECT_GT(CountChanged(states[i][0], states[i - 1][0]), 300) << i;
    EXPECT_TRUE(Find("UndoBtn/Can"));
    Tap("UndoBtn");
    ASSERT_TRUE(Dress() == states[i - 1]) << i;
  }
  EXPECT_TRUE(Find("UndoBtn/Cant"));
  // Redoing retraces the same snapshots forwards, which shows that undoing lost nothing.
  for (size_t i = 1; i < states.size(); ++i) {
    Tap("RedoBtn");
    ASSERT_TRUE(Dress() == states[i]) << i;
  }
  EXPECT_TRUE(Find("RedoBtn/Cant"));
}

TEST_P(PaintStep, AStrokeOnlyPaintsAndADragFromElsewhereDoesNot) {
  Enter();
  Choose(StepSubType::Color, "5");
  const engine::Node* figure = Get<PlayerManager>()->GetPlayerNode();
  const engine::Quat facing = figure->Rotation();
  // The drag ends on the dress but begins on a button, and where it begins decides.
  Drag(PlaceOf("UndoBtn"), Middle());
  EXPECT_TRUE(Dress() == bare);

  // A short drag within the front, which must leave the back panel alone.
  Drag(Middle(), Middle() + Vec2(0, 30));
  const Panels painted = Dress();
  EXPECT_FALSE(painted[0] == bare[0]);
  EXPECT_TRUE(painted[1] == bare[1]);
  Stroke();
  EXPECT_EQ(figure->Rotation(), facing);

  const Panels before = Dress();
  // This one begins beside the dress, so it turns the figure and leaves no paint.
  Drag({60, 1080}, {420, 850});
  EXPECT_NE(figure->Rotation(), facing);
  EXPECT_TRUE(Dress() == before);
}

TEST_P(PaintStep, TheStampLandsWithinItsFrameOnABroadScreenToo) {
  // Has to be set before Enter, which boots the game.
  options.screenSize = {960, 1280};
  Enter();
  Choose(StepSubType::Image, "101");
  engine::Node* stamp = Find("Chartlet");
  // Plain blue has no red in it, which lets the red channel tell the stamp from the dress at the
  // end. Choosing the brush again makes the stamp take up the new picture.
  Get<PaintManager>()->GetBrushData(StepSubType::Image)->AlbedoTex =
      engine::Texture::Create(Bitmap(4, 4, {0, 0, 255, 255}));
  Choose(StepSubType::Image, "101");

  const Vec2 target = Middle() - Vec2(0, 60);
  const Vec2 grip = PlaceOf("Chartlet");
  // The stamp follows from where the drag is recognized, 20 pixels along, so the finger goes 20
  // pixels past the target to bring the centre onto it.
  Drag(grip, target + glm::normalize(target - grip) * 20.f);
  EXPECT_LT(glm::distance(PlaceOf("Chartlet"), target), 1);
  // The handle is gripped 20 pixels from its centre, where the drag begins.
  const Vec2 handle = PlaceOf("RSBtn"), corner = target + Vec2(110, 0);
  const Vec2 slack = glm::normalize(corner - handle) * 20.f;
  Drag(handle, corner + slack);
  // The handle sits at a corner, now 110 pixels from the centre. The square's diagonal is
  // therefore 220 and its side 220 / sqrt(2) = 110 * sqrt(2), about 155.6.
  EXPECT_NEAR(stamp->GetRect()->Size().x, 110 * std::sqrt(2.f), 1);
  const auto bearing = [&](Vec2 finger) {
    return glm::degrees(std::atan2(finger.y - target.y, finger.x - target.x));
  };
  // The stamp turns by the angle that the finger sweeps around the centre, counted from where the
  // grip began.
  EXPECT_NEAR(stamp->LocalEuler().z, bearing(corner + slack) - bearing(handle + slack), 1);

  // Half the side is about 77.8, so 72 lies just within the lower edge and 84 just beyond it.
  // ToWorld carries the stamp's turn along.
  const Vec2 inside = stamp->ToWorld({0, -72, 0}), outside = stamp->ToWorld({0, -84, 0});
  const engine::Camera* ui = Find("UICamera")->Get<engine::Camera>();
  Tap("Chartlet/Image");
  EXPECT_FALSE(stamp->IsActive());
  EXPECT_EQ(Get<PaintManager>()->GetBrushID(StepSubType::Image), "Null");
  const Bitmap screen = engine::CaptureScreen();
  const auto redAt = [&](Vec2 world) {
    // The points are in the UI's world, so its own camera must map them to pixels.
    const Vec2 pixel = ui->WorldToScreen({world, 0});
    return screen.At(pixel.x, pixel.y).r;
  };
  EXPECT_LT(redAt(inside), 60);
  EXPECT_GT(redAt(outside), 120);
}

TEST_P(PaintStep, AStampThatWasOnlyPreviewedDoesNotStayOnTheGarment) {
  Enter();
  Choose(StepSubType::Image, "101");
  Frames(3);
  // The preview is already drawn into the dress's texture, so leaving the step without the button
  // has to take it out again.
  EXPECT_FALSE(Dress() == bare);
  Get<StepManager>()->NextStep();
  Wait(1);
  EXPECT_TRUE(Dress() == bare);
}

TEST_P(PaintStep, PaintStaysOnItsOwnGarmentAndPooledOnesComeBackClean) {
  Enter();
  Choose(StepSubType::Color, "5");
  Stroke();
  const Panels painted = Dress();
  // Holds on to the first garment's texture to see later that cleaning the garment does not wipe
  // this texture itself.
  const engine::TexturePtr held =
      engine::FindMaterial(Get<ClothManager>()->GetClothItem(ClothSubType::Jumpsuits))
          ->GetTexture();
  Get<StepManager>()->NextStep();
  Wait(1);
  EXPECT_TRUE(Dress() == painted);

  // The first call returns to the paint step and the second to the garment step, where Wear has to
  // start.
  Get<StepManager>()->LastStep();
  Get<StepManager>()->LastStep();
  Wear("5");
  // The undo history must not carry over from the garment worn before.
  EXPECT_TRUE(Find("UndoBtn/Cant"));
  EXPECT_TRUE(Dress()[0] == engine::FindTexture("Jumpsuits_5_a_V")->Pixels());
  Choose(StepSubType::Color, "7");
  Stroke();
  Get<StepManager>()->LastStep();
  Wear("2");
  EXPECT_TRUE(Dress() == bare);
  // The garment is bare again, yet the texture held since the first visit still shows its paint.
  EXPECT_TRUE(held->Pixels() == painted[0]);
}

}  // namespace
