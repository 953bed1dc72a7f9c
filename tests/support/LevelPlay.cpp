/*
 * Drives a level through its screens by tapping, dragging and waiting on a shared Journey. The
 * stages hand over through the state of the screen alone: each ends with the tap that brings up
 * the next screen, so they must run in the order that PlayToResult and PlayWhole call them. Cells
 * are chosen by their place among the unlocked ones in view, and a cell or button that is not
 * there throws. With Wish::Meet, three of the stages also follow the client's icons through
 * MeetWish.
 */
#include "support/LevelPlay.h"

#include <set>
#include <stdexcept>

namespace {

/// Long enough for a panel to slide in, a list to fill or scroll, or a transition to pass.
constexpr float kSettleSeconds = 1.5f;
constexpr int kShots = 3;

bool IsScene(const std::string& mode) {
  return std::set<std::string>{"Pub", "Beach", "Business", "Home"}.contains(mode);
}

/// Those in view, from the left.
std::vector<Journey::Box> OpenCells(Journey& game, const std::string& picker) {
  auto cells = game.Targets(picker);
  std::erase_if(cells, [](const Journey::Box& box) { return !box.path.ends_with("/Unlock"); });
  // Sorting by x gives an index a fixed meaning: 0 is the leftmost unlocked cell, whatever order
  // the targets came in.
  std::ranges::sort(cells, {}, [](const Journey::Box& box) { return box.at.x; });
  return cells;
}

}  // namespace

Journey::Json LevelPlay::VeteranSave() {
  Journey::Json save{{"Gold", 5000}, {"DemoLevel", 10}, {"GuideIndex17", true}};
  for (const char* mode : kModes) save[std::string("ModeUnlock") + mode] = true;
  return save;
}

void LevelPlay::PlayWhole(const std::string& mode) {
  PlayToResult(mode);
  Collect();
  LeaveReward();
}

void LevelPlay::PlayToResult(const std::string& mode) {
  Begin(mode);
  ChooseGarment();
  Paint();
  AddLaces();
  TakePhotos();
}

void LevelPlay::Begin(const std::string& mode) {
  game_.Tap("StartGUI/Btn/StartBtn");
  // Scenes lie one level deeper: their shared cell has to be opened before the scene's own can be
  // tapped.
  if (IsScene(mode)) {
    game_.Tap("SceneMode/Scene/Unlock");
    game_.Tap("Content/" + mode + "/Unlock");
  } else {
    game_.Tap(mode + "/" + mode + "/Unlock");
  }
  game_.Wait(kSettleSeconds);
}

void LevelPlay::ChooseGarment() {
  // A scene's newest garment brings its newest looks.
  const bool scene = game_.Active("Group/ClothGroup_Scene");
  // With no open cell, size() - 1 wraps round to the largest size_t, which TapCell refuses by
  // throwing.
  TapCell("Picker", scene ? OpenCells(game_, "Picker").size() - 1 : 0);
  if (wish_ == Wish::Meet) MeetWish("RequireItem1");
  Next();
  if (game_.Active("Group/RequireGroup")) SettleWish();
}

void LevelPlay::SettleWish() {
  if (game_.Active("RandomRequire")) {
    game_.Tap("RandomRequire/Enter");
  } else {
    // A garment's looks are numbered from 1 in their last digit, and offered in that order.
    const auto meant = size_t(game_.Temp("TargetRequireID").get<std::string>().back() - '1');
    // An ID ending in 2 means cell 1. Ignoring the wish takes the cell after it, wrapping from the
    // third to the first, so the look chosen is sure to be another one.
    TapCell("VipRequire", wish_ == Wish::Meet ? meant : (meant + 1) % 3);
  }
  game_.Wait(kSettleSeconds);
}

void LevelPlay::Paint() {
  game_.Until("Group/PaintGroup");
  Stroke();
  if (wish_ == Wish::Meet) MeetWish("RequireItem2");
  Next();
}

void LevelPlay::AddLaces() {
  game_.Until("Group/BuffGroup");
  if (wish_ == Wish::Meet) MeetWish("BuffGroup/Wish");
  Next();
}

void LevelPlay::TakePhotos() {
  Shoot();
  game_.Tap("ImageParent/Shot1");
  game_.Until("GUIParent/GameOverGUI");
}

void LevelPlay::Shoot() {
  game_.Until("GUIParent/TakePhotoGUI");
  for (int shot = 0; shot < kShots; ++shot) {
    game_.Wait(kSettleSeconds);
    game_.Tap("Btn/PhotoBtn");
  }
  game_.Until("Info/ChoosePhoto");
}

void LevelPlay::Collect() {
  game_.Tap("PlanB/BackBtn");
  game_.Until("GUIParent/LevelRewardGUI");
}

void LevelPlay::LeaveReward() {
  game_.Tap(game_.Active("Cloth/Info/Can") ? "Cloth/Info/Can/GetBtn" : "Brush/Info/Cant/Btn");
  game_.Until("GUIParent/StartGUI");
}

void LevelPlay::TapCell(const std::string& picker, size_t index) {
  const auto cells = OpenCells(game_, picker);
  if (index >= cells.size()) throw std::runtime_error("too few cells in view in " + picker);
  game_.TapAt(cells[index].at);
}

void LevelPlay::Stroke(float height) {
  const Journey::Box flat = game_.Node("Overlay/ColorRect");
  // Screen length of one canvas unit, counting the cloth as 472 units wide. A cloth 944 across
  // gives 2, so the stroke reaches 400 to either side of its middle.
  const float unit = flat.size.x / 472;
  const bool onModel = game_.Active("Overlay/PaintOnModel");
  const engine::Vec2 screenMiddle = engine::Vec2(game_.options.size) / 2.f;
  const engine::Vec2 waist = screenMiddle + engine::Vec2(0, 220 * unit);
  const engine::Vec2 middle = (onModel ? waist : flat.at) + engine::Vec2(0, height * unit);
  const engine::Vec2 reach(200 * unit, 0);
  game_.Drag(middle - reach, middle + reach);
}

void LevelPlay::Next() {
  game_.Wait(0.1f);
  TapFirst("/NextBtn");
  game_.Wait(kSettleSeconds);
}

void LevelPlay::TapFirst(const std::string& part) {
  const auto targets = game_.Targets(part);
  if (targets.empty()) throw std::runtime_error("nothing to tap at " + part);
  game_.TapAt(targets.front().at);
}

void LevelPlay::MeetWish(const std::string& panel) {
  const bool vip = !game_.Targets(panel + "/Fixed/BG").empty();
  const auto toggleCard = [&] {
    game_.Tap(panel + "/Fixed/BG/Image");
    game_.Wait(0.5f);
  };
  if (vip) toggleCard();
  // The icons are listed once, before the first tap, so their positions must hold while the items
  // are being chosen. A vip panel shows them only while its card is open, hence the toggle before
  // and after.
  for (const auto& icon : game_.Targets(panel + (vip ? "/Fixed/BG/Group/" : "/Random/Group/"))) {
    game_.TapAt(icon.at);
    game_.Wait(kSettleSeconds);
    // Without a ring on screen there is no item to choose for this icon, and the next one is
    // tried.
    if (!game_.Active("Item/Ring")) continue;
    game_.TapAt(game_.Node("Item/Ring").at);
    game_.Wait(kSettleSeconds);
    if (game_.Active("Chartlet")) {
      game_.Tap("Chartlet/PaintBtn");
    } else if (game_.Active("Group/PaintGroup")) {
      // Sixty units below the middle, apart from the stroke that Paint draws through the middle
      // itself.
      Stroke(-60);
    }
  }
  if (vip) toggleCard();
}
