/*
 * Turns lines of text into play: Serve reads a line, Execute finds the command's method by name,
 * and that method fills a JSON answer. The methods read their arguments from Words, then feed
 * Input or look into the scene. Game time moves only through Step, so the game stands still
 * between commands. A CommandError thrown at any depth ends the command and becomes its answer,
 * and the next line is still served. Fingers held by Touch and a recording begun by Record last
 * from one command to the next.
 */
#include "playtest/Driver.h"

#include <fstream>
#include <iostream>
#include <thread>

#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "engine/Application.h"
#include "engine/assets/Loader.h"
#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "engine/base/Strings.h"
#include "engine/device/Gallery.h"
#include "engine/device/NativeBridge.h"
#include "engine/input/Input.h"
#include "engine/render/SceneDrawing.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/events/UiRaycast.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/Text3D.h"
#include "playtest/CommandError.h"
#include "playtest/NodePaths.h"
#include "playtest/Reach.h"
#include "playtest/Words.h"
#include "services/sdk/tarn/TarnAdManager.h"
#include "support/ProcessMemory.h"

using engine::Input;
using engine::Node;
using engine::Vec2;

namespace {

constexpr int kStepsPerSecond = 60;
constexpr float kDefaultPatience = 10;
/// That of `tap` and `drag`; `touch` numbers its fingers from 0.
constexpr int kOwnFinger = -1;

// Rounds up, less a hundredth of a step so that float error just above a whole number costs no
// extra step: 0.5 s gives 30 steps, 0.51 s gives 31 and 0 gives none.
int StepsIn(float seconds) { return static_cast<int>(std::ceil(seconds * kStepsPerSecond - 0.01)); }

// Lets callers use the node without a null check, as a missing one ends the command.
Node& Require(const std::string& path) {
  Node* node = FindByPathEnd(path);
  if (!node) throw CommandError("there is no " + path);
  return *node;
}

// The checks run from the broadest cause to the narrowest, so the error names the first thing that
// stands in the way: no such node, inactive, off screen, then covered.
Vec2 TapPointOf(const std::string& path) {
  Node& node = Require(path);
  if (!node.IsActiveInHierarchy()) throw CommandError(path + " is not active");
  const engine::Rect visible = VisibleBox(node);
  if (visible.Empty()) throw CommandError(path + " is off screen");
  if (const auto point = PointThatHits(node)) return *point;
  // Looks at the middle of the visible part to name what lies in front; when nothing is hit there,
  // the answer says just that the node cannot be touched.
  const Node* cover = engine::FrontUiHit(visible.Centre());
  throw CommandError(cover ? path + " is covered by " + UniquePath(*cover)
                           : path + " cannot be touched");
}

void AddBox(engine::Json& answer, Vec2 point, Vec2 size) {
  // Keeps two decimals: 12.3456 becomes 1235 hundredths, then 12.35.
  const auto tidy = [](double pixels) { return JsonNumber(std::round(pixels * 100) / 100); };
  answer.update(
      {{"x", tidy(point.x)}, {"y", tidy(point.y)}, {"w", tidy(size.x)}, {"h", tidy(size.y)}});
}

void AddTextFaults(engine::Json& answer) {
  for (Node* root : engine::Scene::Current().TopLevel()) {
    for (const std::string& fault : engine::FindTextFaults(*root)) {
      // The key comes into being with the first fault, so an answer without "text_faults" means
      // that none were found.
      answer["text_faults"].push_back(fault);
    }
  }
}

/// The node's own text, or the label of a control; null when there is none.
engine::Json TextOf(Node& node) {
  // Comes first so that a field answers with what was typed into it, not with a label among its
  // children.
  if (const auto* field = node.Get<engine::InputField>()) return field->Value();
  if (const auto* text = node.Get<engine::Text3D>()) return text->text;
  const auto* text =
      node.Get<engine::Control>() ? node.GetInChildren<engine::Text>() : node.Get<engine::Text>();
  return text ? engine::Json(text->text) : engine::Json();
}

// Throws when the figure cannot be had, so a missing reading never passes for 0 MB.
double Megabytes(std::string_view label) {
  const auto megabytes = ProcessMegabytes(label);
  if (!megabytes) throw CommandError(fmt::format("the system does not tell {}", label));
  return *megabytes;
}

}  // namespace

bool Driver::Serve(std::istream& commands, std::ostream& answers) {
  // One step before the first command, so that it meets a scene that has already run a frame.
  Step();
  bool allOk = true;
  for (std::string line; std::getline(commands, line);) {
    const std::string_view command = engine::Trim(line);
    if (command.empty() || command.starts_with('#')) continue;
    const Json answer = Execute(line);
    // A failure is remembered but does not stop the lines after it.
    allOk &= answer["ok"] == true;
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them, and here
    // that would be outside Execute's try block.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return allOk;
}

engine::Json Driver::Execute(const std::string& line) {
  static const std::map<std::string, void (Driver::*)(Words&, Json&)> commands = {
      {"wait", &Driver::Wait},     {"until", &Driver::Until},   {"targets", &Driver::Targets},
      {"tap", &Driver::Tap},       {"drag", &Driver::Drag},     {"touch", &Driver::Touch},
      {"key", &Driver::Key},       {"type", &Driver::Type},     {"node", &Driver::DescribeNode},
      {"value", &Driver::Value},   {"pick", &Driver::Pick},     {"shot", &Driver::Shot},
      {"frames", &Driver::Frames}, {"log", &Driver::Log},       {"native", &Driver::Native},
      {"draw", &Driver::Draw},     {"record", &Driver::Record}, {"report", &Driver::Report},
      {"memory", &Driver::Memory}, {"texts", &Driver::Texts},   {"clock", &Driver::Clock}};
  try {
    Words words(line);
    const std::string name = words.Text("the command");
    // Checked beforehand because `at` would throw std::out_of_range, which the handler below does
    // not catch.
    if (!commands.contains(name)) throw CommandError("unknown command " + name);
    // Success is assumed and the method adds to it; if it throws, this answer is dropped along
    // with whatever was already added.
    Json answer = {{"ok", true}};
    (this->*commands.at(name))(words, answer);
    return answer;
  } catch (const CommandError& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

void Driver::Step() {
  constexpr std::chrono::microseconds kStepTime(1'000'000 / kStepsPerSecond);
  // Without background loading the steps run as fast as they can. With it, each waits until 16666
  // microseconds after the last began, or not at all if that time has passed; otherwise a wait
  // counted in steps could run out before the loader had any real time.
  if (engine::Loader::Get().IsWorkingAside()) std::this_thread::sleep_until(lastStep_ + kStepTime);
  lastStep_ = std::chrono::steady_clock::now();
  // The game is told 1/60 s however long the step really took, which keeps its time independent of
  // the machine's speed.
  const auto step = [this] { application_.Step(1.f / kStepsPerSecond); };
  // While recording, the timer runs the step and then draws the frame as well.
  timer_ ? timer_->Time(step) : step();
}

void Driver::Wait(Words& words, Json&) {
  const int steps = StepsIn(words.Seconds());
  words.End();
  for (int i = 0; i < steps; ++i) Step();
}

void Driver::Until(Words& words, Json&) {
  const std::string path = words.Text("PATH");
  const float seconds = words.Left() > 0 ? words.Seconds() : kDefaultPatience;
  words.End();
  // Looks before it steps, so a node that is already active costs no time. A patience of 1 s means
  // 60 steps and 61 looks, the last one after the final step.
  for (int left = StepsIn(seconds);; --left) {
    if (const Node* node = FindByPathEnd(path); node && node->IsActiveInHierarchy()) return;
    if (left == 0) throw CommandError(fmt::format("{} is not active after {} s", path, seconds));
    Step();
  }
}

void Driver::Targets(Words& words, Json& answer) {
  words.End();
  Json& targets = answer["targets"] = Json::array();
  for (Node* control : Controls()) {
    const auto point = PointThatHits(*control);
    // Controls that no finger could reach at the moment are left out.
    if (!point) continue;
    targets.push_back({{"path", UniquePath(*control)}});
    // The position is a point where a tap hits, which need not be the middle of the box; the size
    // is that of the whole box.
    AddBox(targets.back(), *point, ScreenBox(*control).size);
  }
}

void Driver::Tap(Words& words, Json&) {
  // Exactly two words are taken as coordinates, anything else as a path.
  const Vec2 point = words.Left() == 2 ? words.Point() : TapPointOf(words.Text("PATH"));
  words.End();
  Input::Get().PressFinger(kOwnFinger, point);
  // The step between press and lift gives the game a frame in which the finger is down.
  Step();
  Input::Get().LiftFinger(kOwnFinger, point);
  Step();
}

void Driver::Drag(Words& words, Json&) {
  const Vec2 from = words.Point();
  const Vec2 to = words.Point();
  // At least one move, so that a drag of no duration still arrives and the division below is never
  // by zero.
  const int steps = std::max(1, StepsIn(words.Seconds()));
  words.End();
  Input::Get().PressFinger(kOwnFinger, from);
  Step();
  for (int i = 1; i <= steps; ++i) {
    // Starts at 1 because the press already stands at `from`. Over 0.5 s there are 30 moves, the
    // first a thirtieth of the way and the last exactly at `to`.
    Input::Get().MoveFinger(kOwnFinger, glm::mix(from, to, float(i) / steps));
    Step();
  }
  Input::Get().LiftFinger(kOwnFinger, to);
  Step();
}

// Sends one event and leaves the finger as it is, so gestures of several fingers can be built from
// several commands. `fingers_` records which are down, and an action that does not fit it is
// refused before Input hears of it.
void Driver::Touch(Words& words, Json&) {
  const int finger = words.Integer("ID", 0);
  const std::string action = words.Text("down, move or up");
  const Vec2 point = words.Point();
  words.End();
  if (action == "down") {
    // insert reports false when the finger is already in the set.
    if (!fingers_.insert(finger).second) throw CommandError("that finger is down already");
    Input::Get().PressFinger(finger, point);
  } else if (action != "move" && action != "up") {
    throw CommandError("expected down, move or up, not " + action);
  } else if (!fingers_.contains(finger)) {
    throw CommandError("that finger is not down");
  } else if (action == "move") {
    Input::Get().MoveFinger(finger, point);
  } else {
    fingers_.erase(finger);
    Input::Get().LiftFinger(finger, point);
  }
  Step();
}

void Driver::Key(Words& words, Json&) {
  const std::string name = words.Text("NAME");
  words.End();
  const auto key = engine::KeyFromName(name);
  if (!key) throw CommandError("unknown key " + name);
  Input::Get().PressKey(*key);
  Step();
  Input::Get().ReleaseKey(*key);
  Step();
}

void Driver::Type(Words& words, Json&) {
  const auto* field = engine::InputField::Focused();
  if (!field) throw CommandError("no field has the keyboard");
  // Clears the old value first, so typing replaces it. The presses, the release and the new text
  // all go in ahead of a single step.
  for (size_t i = 0; i < field->Value().size(); ++i) Input::Get().PressKey(engine::Key::Backspace);
  Input::Get().ReleaseKey(engine::Key::Backspace);
  Input::Get().Type(words.Rest());
  Step();
}

// Also answers for inactive nodes, which Tap refuses. The position here is the middle of the box,
// whether or not a tap would hit there.
void Driver::DescribeNode(Words& words, Json& answer) {
  Node& node = Require(words.Text("PATH"));
  words.End();
  answer["active"] = node.IsActiveInHierarchy();
  const engine::Rect box = ScreenBox(node);
  AddBox(answer, box.Centre(), box.size);
  answer["text"] = TextOf(node);
  Json& children = answer["children"] = Json::array();
  for (const Node* child : node.Children()) children.push_back(child->Name());
}

void Driver::Value(Words& words, Json& answer) {
  const std::string key = words.Text("KEY");
  words.End();
  const RoleData* player = SC::GetC<RoleData>();
  if (!player) throw CommandError("there is no player data");
  const Json temp = player->GetRoleTempData(key);
  answer["saved"] = player->GetRoleData(key);
  // A temporary value without text is answered as null, to tell it from one that is set.
  answer["temp"] = IsNoText(temp) ? Json() : temp;
}

void Driver::Pick(Words& words, Json&) {
  const std::string file = words.Text("FILE");
  words.End();
  engine::gallery::SetNextPick(file);
}

void Driver::Native(Words& words, Json&) {
  const std::string message = words.Text("TEXT");
  words.End();
  // The manager is set up first, so that it is there when the message is delivered.
  TarnAdManager::Instance().Init();
  engine::DeliverNativeMessage("TarnAdObject", "ReceiveMessageFunction", message);
}

void Driver::Texts(Words& words, Json& answer) {
  words.End();
  answer["texts"] = Json::array();
  for (Node* root : engine::Scene::Current().TopLevel()) {
    for (engine::Text* text : root->GetAllInChildren<engine::Text>()) {
      // Texts that are not running are skipped, though the search for faults below still covers
      // every top-level node.
      if (!text->IsRunning()) continue;
      answer["texts"].push_back({{"path", text->GetNode()->Path()},
                                 {"text", text->text},
                                 {"size", text->size},
                                 {"shown_size", text->ShownSize()}});
    }
  }
  AddTextFaults(answer);
}

void Driver::Shot(Words& words, Json& answer) {
  const std::string file = words.Text("FILE");
  words.End();
  const std::string png = engine::EncodePng(engine::CaptureScreen());
  // A relative name is taken from the working directory; an absolute one replaces it, as the
  // path's `/` operator does.
  if (const auto error = engine::ReplaceFile(std::filesystem::current_path() / file, png)) {
    throw CommandError("cannot write " + file + ": " + error.message());
  }
  AddTextFaults(answer);
}

void Driver::Draw(Words& words, Json&) {
  words.End();
  engine::DrawScreen(engine::Smoothing::Off);
}

void Driver::Frames(Words& words, Json& answer) {
  const int count = words.Integer("N", 1);
  // Goes first, so a recording already under way or a surplus word fails before anything is drawn.
  // Draw and Report share the same, by then used up, words.
  Record(words, answer);
  // A running game has sent what is on screen to the graphics device long before.
  Draw(words, answer);
  // With the timer set, each step is also drawn and measured; the Draw above bypasses the timer
  // and stays out of the figures.
  for (int i = 0; i < count; ++i) Step();
  Report(words, answer);
}

void Driver::Record(Words& words, Json&) {
  words.End();
  if (timer_) throw CommandError("frames are being recorded already");
  timer_.emplace();
}

void Driver::Report(Words& words, Json& answer) {
  words.End();
  if (!timer_) throw CommandError("no frames are being recorded");
  // Takes the timer out before the figures are worked out, which ends the recording and lets
  // Record start another.
  const FrameTimes times = std::exchange(timer_, std::nullopt)->Times();
  answer.update({{"median_ms", times.median},
                 {"worst_ms", times.worst},
                 {"logic_ms", times.logic},
                 {"fill_ms", times.fill},
                 {"total_ms", times.total}});
}

void Driver::Clock(Words& words, Json& answer) {
  words.End();
  answer["frame"] = engine::Scene::Current().FrameCount();
}

void Driver::Memory(Words& words, Json& answer) {
  words.End();
  // The labels are those of Linux's process status: resident memory now and at its highest.
  answer.update({{"now_mb", Megabytes("VmRSS:")}, {"peak_mb", Megabytes("VmHWM:")}});
}

void Driver::Log(Words& words, Json& answer) {
  words.End();
  answer["errors"] = log_.Take();
}
