/*
 * Plays finger gestures to a UI scene by feeding the global input and stepping frames at 60 a
 * second. Device and input are shared beyond the fixture, so the constructor sets both afresh and
 * the destructor resets the device.
 */
#include "support/UiFixture.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/graphics/Graphic.h"

using namespace engine;

UiFixture::UiFixture(IVec2 screen) : canvas(Node::Create("Canvas")) {
  SetDevice({.screenSize = screen});
  Input::Get() = {};
  canvas->Add<Canvas>();
}

UiFixture::~UiFixture() { SetDevice({}); }

Node* UiFixture::Box(Node* parent, Vec2 size, Vec2 at, std::string name) {
  Node* node = Node::Create(std::move(name), parent);
  node->AddRect()->SetLayout({.anchoredPosition = at, .sizeDelta = size});
  return node;
}

Node* UiFixture::MakeTouchable(Node* node) {
  node->Add<TouchArea>();
  return node;
}

Vec2 UiFixture::On(const Node* node) { return ScreenRectOf(*node).value().Centre(); }

void UiFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    Input::Get().BeginFrame();
    scene.Step(1.f / 60);
  }
}

void UiFixture::Tap(Vec2 point) {
  Input::Get().PressFinger(0, point);
  Input::Get().LiftFinger(0, point);
  Step(2);
}

void UiFixture::Drag(Vec2 from, Vec2 by, bool flick) {
  constexpr int kMoves = 5;
  Input::Get().PressFinger(0, from);
  Step();
  // A drag by 100 passes 20, 40, 60 and 80 and ends exactly on 100, one frame apart.
  for (int i = 1; i <= kMoves; ++i) {
    Input::Get().MoveFinger(0, from + by * (float(i) / kMoves));
    Step();
  }
  // Half a second without movement.
  if (!flick) Step(30);
  Input::Get().LiftFinger(0, from + by);
  Step();
}
