/*
 * Turns SDL's events into finger, key and text calls on Input. Pump first ends a wheel pinch that
 * has idled too long and brings SDL's text input in line with Input, then passes the queued events
 * to Report. The mouse button and the pinch share state, so that a drag and a pinch never overlap.
 */
#include "engine/device/WindowEvents.h"

#include <SDL.h>

#include <algorithm>

#include "engine/device/Window.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kPinchFingers[] = {1, 2};
constexpr int kFirstRealFinger = 3;

constexpr float kStartReach = 200;
constexpr float kLeastReach = 10;
constexpr float kReachPerNotch = 20;
constexpr float kPinchPatienceSeconds = 0.2f;

void ReportFinger(const SDL_TouchFingerEvent& event, const Window& window) {
  // Other touch devices, such as touchpads, do not give positions in the window.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // The mask keeps the id a positive int, and the offset keeps it clear of the mouse's 0 and the
  // pinch's 1 and 2.
  const int id = kFirstRealFinger + int(event.fingerId & 0xFFFFFF);
  const Vec2 position = window.ToScreen({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) Input::Get().PressFinger(id, position);
  if (event.type == SDL_FINGERMOTION) Input::Get().MoveFinger(id, position);
  if (event.type == SDL_FINGERUP) Input::Get().LiftFinger(id, position);
}

void ReportKey(const SDL_KeyboardEvent& event) {
  const auto key = KeyFromName(SDL_GetKeyName(event.keysym.sym));
  if (key) event.type == SDL_KEYDOWN ? Input::Get().PressKey(*key) : Input::Get().ReleaseKey(*key);
}

}  // namespace

bool WindowEvents::Pump(float seconds) {
  if (pinch_ && (pinch_->idleSeconds += seconds) > kPinchPatienceSeconds) EndPinch();
  if (Input::Get().EnteringText() != bool(SDL_IsTextInputActive())) {
    Input::Get().EnteringText() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    Report(event);
  }
  return true;
}

void WindowEvents::Report(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return ReportMouse(event);
    case SDL_MOUSEWHEEL:
      return TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return ReportFinger(event.tfinger, window_);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return ReportKey(event.key);
    case SDL_TEXTINPUT:
      return Input::Get().Type(event.text.text);
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
      // Input forgets its fingers here, so this state must go too, or the next motion would move a
      // finger that is no longer down.
      mouseDown_ = false;
      pinch_.reset();
      return Input::Get().CancelAll();
  }
}

void WindowEvents::ReportMouse(const SDL_Event& event) {
  const bool moved = event.type == SDL_MOUSEMOTION;
  const Vec2 point =
      moved ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
  // The half aims at the middle of the point: in a window 400 wide, x = 0 gives 0.00125 and x =
  // 399 gives 0.99875.
  mouse_ = window_.ToScreen((point + 0.5f) / window_.PointSize());
  if (moved) {
    mouseDown_ ? Input::Get().MoveFinger(kMouseFinger, mouse_) : Input::Get().Hover(mouse_);
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    // Before the press, because EndPinch cancels everything and would take the new finger with it.
    if (pinch_) EndPinch();
    mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
    mouseDown_ ? Input::Get().PressFinger(kMouseFinger, mouse_)
               : Input::Get().LiftFinger(kMouseFinger, mouse_);
  }
}

void WindowEvents::TurnWheel(float notches) {
  if (mouseDown_) return;
  const auto report = [&](void (Input::*change)(int, Vec2)) {
    const Vec2 offset(0, pinch_->reach);
    (Input::Get().*change)(kPinchFingers[0], pinch_->centre - offset);
    (Input::Get().*change)(kPinchFingers[1], pinch_->centre + offset);
  };
  if (!pinch_) {
    pinch_ = {mouse_, kStartReach};
    report(&Input::PressGestureFinger);
  }
  // The first notch up presses at a reach of 200 and moves to 220 at once; ten notches down from
  // 200 would give 0 and stop at 10, so the fingers never meet or cross.
  pinch_->reach = std::max(pinch_->reach + notches * kReachPerNotch, kLeastReach);
  pinch_->idleSeconds = 0;
  report(&Input::MoveFinger);
}

void WindowEvents::EndPinch() {
  Input::Get().CancelAll();
  pinch_.reset();
}

}  // namespace engine
