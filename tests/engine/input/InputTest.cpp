/*
 * Feeds raw finger and key events to an Input between calls of BeginFrame, and checks what each
 * frame then reports.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Input, TwoTapsBetweenFramesAreBothSeen) {
  Input input;
  for (float x : {10.f, 20.f}) {
    input.PressFinger(0, {x, 0});
    input.LiftFinger(0, {x, 0});
  }
  // The four queued events take a frame each: down at 10, up, down at 20, up.
  for (float x : {10.f, 20.f}) {
    input.BeginFrame();
    EXPECT_TRUE(input.PointerDown() && input.PointerHeld());
    EXPECT_EQ(input.PointerPosition().x, x);
    input.BeginFrame();
    EXPECT_TRUE(input.PointerUp() && !input.PointerHeld());
  }
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, ALaterFingerNeverBecomesThePointer) {
  Input input;
  input.PressFinger(7, {1, 1});
  input.BeginFrame();
  input.PressFinger(3, {50, 50});
  input.MoveFinger(7, {2, 1});
  input.MoveFinger(7, {4, 1});
  input.BeginFrame();
  ASSERT_EQ(input.TouchCount(), 2);
  // Both moves add up, from 1 to 4.
  EXPECT_EQ(input.Touches()[0].delta, Vec2(3, 0));
  EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Began);
  EXPECT_FALSE(input.PointerDown());

  input.LiftFinger(7, {4, 1});
  // One frame reports the lift and the next drops the finger; finger 3 remains, yet the pointer
  // stays where finger 7 left it.
  input.BeginFrame();
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 1);
  EXPECT_FALSE(input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), Vec2(4, 1));
}

TEST(Input, AKeyGoesDownOnceAndIsSilentWhileTextIsEntered) {
  Input input;
  input.PressKey(KeyFromName("k").value());
  input.BeginFrame();
  EXPECT_TRUE(input.KeyDown(Key::K));
  // Pressed again without a release, as a held key repeats.
  input.PressKey(Key::K);
  input.BeginFrame();
  EXPECT_FALSE(input.KeyDown(Key::K));

  input.SetEnteringText(true);
  input.PressKey(Key::Y);
  input.Type("y");
  input.PressKey(Key::Backspace);
  input.BeginFrame();
  EXPECT_FALSE(input.KeyDown(Key::Y));
  // Backspace arrives within the text, as a control character.
  EXPECT_EQ(input.TypedText(), "y\b");
}

}  // namespace
}  // namespace engine
