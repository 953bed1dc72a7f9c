/*
 * Wires the recording overlay's buttons as it is created and moves the touch marker in Update. The
 * animation buttons end in Animate, all but one of them after a delay. The marker follows the
 * first touch, shifted by the offset in the two fields, while its toggle is on. The log's text and
 * scrollbar are static, so other code can write to it without holding an overlay.
 */
#include "debug/overlays/GM.h"

#include "core/storage/RoleData.h"
#include "debug/NumberText.h"
#include "debug/Wiring.h"
#include "dressup/character/PlayerManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "ui/effects/EffectManager.h"

using engine::InputField;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// Used when the gold field does not hold a number.
constexpr int kDefaultGold = 99999;
/// In characters.
constexpr int kLongestLog = 5000;
/// Time to get the finger out of the picture.
constexpr float kAnimationDelay = 1;
constexpr float kHappySeconds = 3;

// The character is looked up when the animation plays, not when the button is clicked, so a
// delayed trigger reaches the one present by then. Without a character or an animator nothing
// happens, the effect included.
void Animate(const std::string& trigger) {
  engine::Node* character = SC::GetC<PlayerManager>()->GetPlayerNode();
  auto* animator = character ? character->GetInChildren<engine::Animator>() : nullptr;
  if (!animator) return;
  animator->SetTrigger(trigger);
  if (trigger == "Happy") SC::GetC<EffectManager>()->HappyEff(kHappySeconds);
}

// UTF-8 continuation bytes start with the bits 10, so counting the other bytes counts characters.
// In the pair 0xC3 0xA9 the first masks to 0xC0 and counts, the second masks to 0x80 and does not.
bool BeginsCharacter(char utf8) { return (utf8 & 0xC0) != 0x80; }

}  // namespace

void GM::SetTip(const std::string& text) {
  if (tip) tip->text = text;
}

void GM::AddTip(const std::string& text) {
  if (!tip) return;
  // The length is checked before the new line goes in: a log of exactly 5000 characters is kept
  // and grows past the limit, and one of 5001 is emptied.
  if (std::ranges::count_if(tip->text, BeginsCharacter) > kLongestLog) tip->text.clear();
  tip->text += "\r\n" + text;
  Scrollbar->SetValue(0);
}

void GM::OnCreate() {
  GmPanel = GetNode()->At("GmPanel");
  inputField = GmPanel->At<InputField>("Field");
  tip = GmPanel->At<engine::Text>("Scroll View/Viewport/Content");
  Scrollbar = GmPanel->At<engine::Slider>("Scroll View/Scrollbar Vertical");
  WhenClicked(GetNode(), "GmShowBtn",
              {this, [this] { GmPanel->SetActive(!GmPanel->IsActiveInHierarchy()); }});
  WhenClicked(GmPanel, "GoldBtn", {this, &GM::SetGold});
  WireAnimations();
  WireMarker();
}

void GM::WireAnimations() {
  const engine::Node* buttons = GmPanel->At("Player");
  // The callbacks keep only the pointer to the trigger's name, so pass string literals, which
  // outlive the delay.
  const auto wireDelayed = [&](const char* button, const char* trigger) {
    const auto play = [trigger] { Animate(trigger); };
    WhenClicked(buttons, button, {this, [this, play] { CallAfter(kAnimationDelay, play); }});
  };
  WhenClicked(buttons, "ABtn", [] { Animate("Photo_1"); });
  wireDelayed("BBtn", "Photo_2");
  wireDelayed("CBtn", "Photo_3");
  wireDelayed("DBtn", "Breathless");
  wireDelayed("EBtn", "Angry");
  wireDelayed("FBtn", "Happy");
}

void GM::WireMarker() {
  Hand = HandMarker(GetNode()->Find("Hand"));
  x = GmPanel->At<InputField>("X");
  y = GmPanel->At<InputField>("Y");
  // Update returns early once the toggle is off, so the marker has to be hidden here or it would
  // stay on screen.
  const auto hideWhenOff = [this](bool on) {
    if (!on) Hand.Show(false);
  };
  handToggle = WhenSwitched(GmPanel, "HandToggle", {this, hideWhenOff});
  WhenClicked(GmPanel, "LastPos", {this, [this] { WriteOffset(lastOffPos); }});
  WhenClicked(GmPanel, "ZeroPos", {this, [this] { WriteOffset(Vec2(0)); }});
}

void GM::SetGold() {
  const int gold = engine::ParseInt(inputField->Value()).value_or(kDefaultGold);
  SC::GetC<RoleData>()->SetRoleData(StoreKeyLocal::Gold, gold);
}

void GM::Update() {
  const auto touches = engine::Input::Get().Touches();
  if (!handToggle->IsOn() || touches.empty()) return;
  const engine::Touch& touch = touches.front();
  if (touch.Lifted()) return Hand.Show(false);
  // The move comes before the show, so a new touch does not flash the marker at the previous
  // place. A resting finger causes no move, so an edited offset takes effect with the next
  // movement or touch.
  if (touch.phase != TouchPhase::Stationary) Hand.MoveTo(touch.position + ReadOffset());
  if (touch.phase == TouchPhase::Began) {
    Hand.Show(true);
    Hand.SetTrigger("Click");
  }
}

Vec2 GM::ReadOffset() {
  for (InputField* field : {x, y}) {
    if (field->Value().empty()) field->SetValue("0");
  }
  const Vec2 offset(NumberIn(*x), NumberIn(*y));
  // Only offsets read during a touch are remembered: type 20 and 5, touch, press ZeroPos, and
  // LastPos writes 20 and 5 back.
  if (offset != Vec2(0)) lastOffPos = offset;
  return offset;
}

void GM::WriteOffset(Vec2 offset) {
  x->SetValue(NumberText(offset.x));
  y->SetValue(NumberText(offset.y));
}
