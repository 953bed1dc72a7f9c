/*
 * Spawns pooled effects and choreographs the coin flight on the result screen. A request runs
 * through CreatEff: a timer on the Battle channel fires, the element pool delivers an instance,
 * and the wrapper callback parents and records it before the caller's own callback runs. The
 * canvas variants slip SetUI in between, so their callbacks start from a centred effect and may
 * move it again. Init has to run first, since it finds or creates both parents. ClearAll hands
 * back whatever the list has recorded.
 */
#include "ui/effects/EffectManager.h"

#include "core/helpers/NodeHelper.h"
#include "core/helpers/TextHelper.h"
#include "core/pools/GameElementManager.h"
#include "core/timers/TimerManager.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "flow/screens/TransitGUI.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

using engine::Node;
using engine::Vec3;

namespace {

constexpr int kTimerNames = 25535;
constexpr float kUntilCleared = -1;
constexpr float kCoinsLinger = 0.56f;
constexpr float kCoinFlight = 0.288f;
constexpr float kPanelFlight = 0.5f;

// Local position and scale are reset after the parent changes, because with keepWorld off the
// effect would carry its old local values over to the new parent.
void PlaceOn(Node* effect, Node* parent) {
  effect->SetParent(parent, /*keepWorld=*/false);
  effect->SetLocalPosition(Vec3(0));
  effect->SetLocalScale(Vec3(1));
}

Node* ResultScreen() { return SC::GetC<GUIManager>()->GetNode(GUIStringLocal::GameOverGUI); }

/// The result screen's panel shrinks into its photo button, along with the latest tween of
/// `flight`.
void FlyPanelAway(engine::Sequence& flight, const Node& screen, float seconds) {
  Node* panel = screen.At("Info");
  flight.With(engine::TweenPosition(panel, screen.At("PhotoGUIBtn")->Position(), seconds))
      .With(engine::TweenScale(panel, Vec3(0), seconds));
}

}  // namespace

void EffectManager::Init() {
  EffectParent = NodeHelper::GetOrCreateObj("EffectParent");
  const Node* canvas = engine::Scene::Current().Find("Canvas");
  UIEffParent = canvas ? canvas->Find("UIEffParent") : nullptr;
  // A bare node stands in when the canvas or its child is not found, so SetUI still has a parent
  // to use.
  if (!UIEffParent) UIEffParent = Node::Create("UIEffParent");
}

void EffectManager::CreatEff(const std::string& name, float lifetime, float delay,
                             Spawned callback) {
  // Parenting and recording come before `callback`, so a callback can still move the effect to
  // another parent, as SetUI does.
  const Spawned adopt(this, [this, callback](Node* effect) {
    effect->SetParent(EffectParent);
    EffNodeList.emplace_back(effect);
    callback(effect);
  });
  // Successive requests get different timer names, so several can wait side by side; after
  // DelayShowEff25534 the count goes on with DelayShowEff0.
  index = (index + 1) % kTimerNames;
  // The lambda copies `name` and `lifetime`, since the caller's string may be gone when the timer
  // fires.
  SC::GetC<TimerManager>()->CreateDelayTimeOne(
      TimerType::Battle, fmt::format("DelayShowEff{}", index), delay,
      [=] { SC::GetC<GameElementManager>()->CreateObj(name, lifetime, adopt); });
}

void EffectManager::CreatUIEff(const std::string& name, float lifetime, Spawned callback) {
  CreatEff(name, lifetime, 0, [this, callback](Node* effect) {
    SetUI(effect);
    callback(effect);
  });
}

void EffectManager::SetUI(Node* effect) const { PlaceOn(effect, UIEffParent); }

void EffectManager::ClearAll() {
  // The member list is emptied before the first return, so the loop walks a list that nothing else
  // can change.
  for (Node* effect : std::exchange(EffNodeList, {})) {
    SC::GetC<GameElementManager>()->ThrowIntoPool(effect);
  }
}

void EffectManager::LaceShowEff(Spawned callBack) {
  CreatEff("LaceShowEff", 2, 0, std::move(callBack));
}

void EffectManager::CreatModeUnlockEff(Node* parent) {
  // With a delay of 1 and a lifetime of 2, the burst shows from about second 1 to second 3.
  CreatEff("UnlockModeEff", 2, 1, {parent, [parent](Node* effect) { PlaceOn(effect, parent); }});
}

void EffectManager::UnlockShowItem(engine::SpritePtr sprite) {
  CreatUIEff("UnlockShowItem", 1.5f, [sprite](Node* effect) {
    if (auto* image = effect->Find<engine::Image>("Image")) image->sprite = sprite;
  });
}

void EffectManager::RewardGoldEff(int count) {
  CreatUIEff("RewardGoldEff", 1.5f, [count](Node* effect) {
    auto* label = effect->Find<engine::Text>("Text");
    // The text is written even for zero, so a reused instance does not keep its previous number:
    // 250 gives "250", 0 gives no text.
    if (label) label->text = count > 0 ? std::to_string(count) : "";
  });
}

void EffectManager::HeartEff(Vec3 worldPosition) {
  // The position is set after SetUI has centred the effect, and replaces that centre.
  CreatUIEff("HeartEff", 1, [worldPosition](Node* effect) { effect->SetPosition(worldPosition); });
}

void EffectManager::LevelRewardEff() { CreatUIEff("LevelRewardEff", kUntilCleared); }

void EffectManager::UnenoughGold() { CreatUIEff("UnenoughGold", 2); }

void EffectManager::GoldFly() {
  CreatUIEff("GoldFly", 1.5f, [](Node* coins) {
    // The screen is looked up when the coins appear, not when they are requested; without it they
    // stay in the middle of the canvas until their lifetime ends.
    const Node* screen = ResultScreen();
    if (!screen) return;
    const Vec3 counter = screen->At("Gold")->Position();
    coins->SetPosition(screen->At("Info/Money")->Position());
    const Vec3 album = screen->At("PhotoGUIBtn")->Position();
    engine::LogDebug("{}=={}", TextHelper::GetVec3Str(counter), TextHelper::GetVec3Str(album));
    engine::Sequence& flight = engine::TweenSequence(coins).Wait(kCoinsLinger);
    flight.Then(engine::TweenPosition(coins, counter, kCoinFlight));
    // The panel's tweens join the coins' flight as the latest step, so both start after the wait
    // and take equally long.
    FlyPanelAway(flight, *screen, kCoinFlight);
  });
}

void EffectManager::GoldFly2() {
  GoldFly();
  if (const Node* screen = ResultScreen()) {
    // This fresh sequence has no wait, so the panel's 0.5 s flight is over before the panel tweens
    // of GoldFly begin, at 0.56 s or later.
    FlyPanelAway(engine::TweenSequence(screen->At("Info")), *screen, kPanelFlight);
  }
}

void EffectManager::ShowTransit(int index) {
  // The parameter hides the member `index`, the timer count, so the lambda captures the
  // transition's number.
  SC::GetC<GUIManager>()->ShowGUI(GUIStringLocal::TransitGUI, [index](Node* screen) {
    screen->At<TransitGUI>(".")->PlayerAni(index);
  });
}
