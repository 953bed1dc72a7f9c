/*
 * Plays by looking at the scene, choosing a gesture by weight and sending it through Hands.
 * LookAround names the current place and forgets the tries whenever that name changes;
 * ChooseControl uses those tries to favour what is still new. Gestures that need a control wait
 * for one in AwaitControl. A Finding is thrown when none comes within reach or when too many
 * actions leave the place unchanged.
 */
#include "fuzz/RandomPlayer.h"

#include "core/storage/RoleData.h"
#include "core/types/StepType.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "fuzz/Campaign.h"
#include "fuzz/Session.h"
#include "playtest/NodePaths.h"
#include "playtest/Reach.h"
#include "ui/screens/GUIManager.h"

using engine::Node;
using engine::Vec2;

namespace {

/// Longer than any show during which the player can only watch.
constexpr float kLongestWaitSeconds = 15;
/// Far more actions than it takes to try everything in one place.
constexpr int kLongestStay = 1000;

std::string CurrentPlace() {
  std::string place;
  for (const Node* screen : SC::GetC<GUIManager>()->GetCommonNode("GUIParent")->Children()) {
    if (!screen->IsActiveInHierarchy()) continue;
    // Drops a suffix in brackets: "GameGUI(Clone)" becomes "GameGUI". Without a bracket, find
    // gives npos and the name stays whole.
    const std::string name = screen->Name().substr(0, screen->Name().find('('));
    place += place.empty() ? name : "+" + name;
    if (!name.starts_with("GameGUI")) continue;
    const auto step = SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::StepType, StepType());
    place += "/" + engine::EnumName(step);
  }
  return place;
}

/// The same for the controls of all cells of a list, so that a long list gets no more attention
/// than a button.
std::string KindOf(const Node& control) {
  std::string kind = control.Path();
  // "List/Cell3/Btn" and "List/Cell12/Btn" both become "List/Cell/Btn".
  std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
  return kind;
}

/// A player who liked all controls alike would rarely finish a level.
double AppealOf(const Node& control) {
  static const std::map<std::string, double> kAppeals = {{"StartBtn", 4},  {"NextBtn", 2},
                                                         {"LastBtn", 0.4}, {"SettingBtn", 0.1},
                                                         {"PhotoBtn", 3},  {"BGBtn", 0.1}};
  const auto found = kAppeals.find(control.Name());
  return found == kAppeals.end() ? 1 : found->second;
}

}  // namespace

RandomPlayer::RandomPlayer(Campaign& campaign, Session& session)
    : campaign_(campaign), dice_(campaign.dice), session_(session), hands_(session) {}

void RandomPlayer::Act() {
  LookAround();
  // Counted after LookAround, which sets it back to 0, so the first action in a new place is
  // number 1.
  if (++stay_ > kLongestStay) throw Finding("nothing leads away from " + place_);

  // The weights add up to 100 and can be read as percentages.
  const std::pair<double, std::function<void()>> gestures[] = {
      {45, [this] { Tap(AwaitControl()); }},
      {13, [this] { Tap(Anywhere()); }},
      {10, [this] { DoubleTap(); }},
      {6, [this] { TapTwo(); }},
      {20, [this] { Drag(); }},
      {6, [this] { Pinch(); }}};
  std::vector<double> weights;
  for (const auto& gesture : gestures) weights.push_back(gesture.first);
  gestures[dice_.Weighted(weights)].second();

  // The gesture may have opened a text field, which then gets a small number.
  if (engine::Input::Get().EnteringText()) {
    engine::Input::Get().Type(std::to_string(dice_.Between(0, 30)));
  }
  // Three of the eight are 0, so the next gesture often comes while things are still moving.
  static constexpr float kPauses[] = {0, 0, 0, 0.02f, 0.1f, 0.1f, 0.3f, 0.8f};
  session_.Wait(dice_.Among(kPauses));
}

void RandomPlayer::LookAround() {
  const std::string place = CurrentPlace();
  if (place == place_) return;
  place_ = place;
  stay_ = 0;
  tries_.clear();
}

std::optional<RandomPlayer::Aim> RandomPlayer::ChooseControl() {
  const std::vector<Node*> controls = Controls();
  std::vector<std::string> kinds;
  std::map<std::string, int> counts;
  for (const Node* control : controls) ++counts[kinds.emplace_back(KindOf(*control))];
  std::vector<double> weights;
  for (size_t i = 0; i < controls.size(); ++i) {
    // An untried StartBtn weighs 4, and after one try 4 / (1 + 1)^2 = 1, as much as an untried
    // plain button. Each of ten list cells starts with 1 / 10, so the list as a whole also weighs
    // 1.
    weights.push_back(AppealOf(*controls[i]) / counts[kinds[i]] /
                      std::pow(1 + tries_[kinds[i]], 2));
  }
  // Finding out what is within reach is costly, so only those drawn are examined.
  for (size_t left = controls.size(); left > 0; --left) {
    const size_t drawn = dice_.Weighted(weights);
    weights[drawn] = 0;
    if (const auto point = PointThatHits(*controls[drawn])) {
      // Only a control within reach counts as tried, so one that is covered for now keeps its
      // appeal.
      ++tries_[kinds[drawn]];
      return Aim{UniquePath(*controls[drawn]), *point};
    }
  }
  return std::nullopt;
}

RandomPlayer::Aim RandomPlayer::AwaitControl() {
  constexpr float kGlance = 0.3f;
  for (float waited = 0; waited < kLongestWaitSeconds; waited += kGlance) {
    if (const auto aim = ChooseControl()) return *aim;
    session_.Wait(kGlance);
    // The screen may have changed during the wait, and the tries of the old place must not weigh
    // on the new one.
    LookAround();
  }
  throw Finding("no control comes within reach on " + place_);
}

RandomPlayer::Aim RandomPlayer::Anywhere() {
  const Vec2 fraction{dice_.Between(0.f, 1.f), dice_.Between(0.f, 1.f)};
  return {"the screen", glm::floor(fraction * Vec2(engine::ScreenSize()))};
}

Hands::Line RandomPlayer::LineFrom(Vec2 start) {
  // The longest end beyond the screen's edge, as a mouse may.
  static constexpr float kReaches[] = {0.05f, 0.3f, 1, 1, 1.5f};
  const float reach = dice_.Among(kReaches);
  // A reach above 1 runs past the random point: from x = 100 towards 700, 1.5 gives 100 + 1.5 *
  // 600 = 1000.
  return {start, glm::mix(start, Anywhere().point, reach)};
}

void RandomPlayer::Tap(const Aim& aim) {
  // Noted before the touch, as the gesture may end the process.
  Note("tap", aim);
  hands_.Tap(aim.point);
}

void RandomPlayer::DoubleTap() {
  const Aim aim = dice_.OneIn(5) ? Anywhere() : AwaitControl();
  Note("double-tap", aim);
  hands_.Tap(aim.point);
  if (dice_.OneIn(2)) session_.Wait(0.1f);
  hands_.Tap(aim.point);
}

void RandomPlayer::TapTwo() {
  const Aim first = AwaitControl();
  // With nothing else within reach, both fingers come down on the same point.
  const Aim second = ChooseControl().value_or(first);
  Note("tap with one finger", first);
  Note("and with another", second);
  hands_.Pinch({first.point, first.point}, {second.point, second.point}, 0, dice_.Between(0, 1));
}

void RandomPlayer::Drag() {
  const Aim aim = dice_.OneIn(3) ? AwaitControl() : Anywhere();
  const Hands::Line line = LineFrom(aim.point);
  const bool interrupted = dice_.OneIn(20);
  Note(fmt::format("{} to {:.0f},{:.0f} from", interrupted ? "interrupted drag" : "drag", line.to.x,
                   line.to.y),
       aim);
  hands_.Drag(line, dice_.Between(1, 5), interrupted);
}

void RandomPlayer::Pinch() {
  const Aim aim = Anywhere();
  const Hands::Line first = LineFrom(aim.point);
  // The second finger starts at the end of a random line from the first, so the two may be close
  // together or far apart.
  const Hands::Line second = LineFrom(LineFrom(aim.point).to);
  const int frames = dice_.Between(1, 4);
  Note("pinch", aim);
  hands_.Pinch(first, second, frames, dice_.Between(0, 1));
}

void RandomPlayer::Note(std::string_view gesture, const Aim& aim) {
  campaign_.Note(
      fmt::format("[{}] {} {} at {},{}", place_, gesture, aim.name, aim.point.x, aim.point.y));
}
