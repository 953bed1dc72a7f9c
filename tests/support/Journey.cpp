/*
 * Turns each command into one line of text for a game that runs as a child process, and reads one
 * line of JSON back. `Try` does this exchange and starts the game when none is running; `Run` adds
 * a throw when the answer is not ok, and the other commands build on these two. The data folder
 * belongs to the `Journey` and not to the process, so saves outlive `Quit` and `Restart`.
 */
#include "support/Journey.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "core/storage/Cipher.h"
#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "support/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveFile = "kk.aka";
constexpr float kRetrySeconds = 0.1f;

// Keeps a word with spaces together: say "hi" becomes "say \"hi\"". Line breaks pass through
// unchanged, and since a command is one line, the word must have none.
std::string Quoted(const std::string& word) {
  std::ostringstream out;
  out << std::quoted(word);
  return out.str();
}

std::string TestName() {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  return test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "journey";
}

Journey::Box ReadBox(const std::string& path, const Journey::Json& answer) {
  const auto number = [&](const char* key) { return answer.at(key).get<float>(); };
  return {path, {number("x"), number("y")}, {number("w"), number("h")}};
}

}  // namespace

Journey::Journey() : Journey(Options()) {}

Journey::Journey(Options options) : options(std::move(options)) {}

Journey::~Journey() {
  // An exception that left a destructor would end the whole test process, so it is reported as a
  // failure instead.
  try {
    // An exception in flight means that the test is failing, so its last screen is kept. This has
    // to happen before `Quit` ends the game.
    if (driver_ && std::uncaught_exceptions() > 0) Shot("failure");
    Quit();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
}

void Journey::Start() {
  std::vector<std::string> arguments = {BuildFolder() / options.program,
                                        "--data=" + DataFolder().string(),
                                        "--assets=" + BakedAssets().string(),
                                        fmt::format("--size={}x{}", options.size.x, options.size.y),
                                        fmt::format("--seed={}", options.seed),
                                        "--date=" + options.date};
  for (const std::string& setting : options.set) arguments.push_back("--set=" + setting);
  driver_ = std::make_unique<ChildProcess>(arguments);
}

void Journey::Quit() {
  // Without this check `TakeLog` would start a game just to quit it. The log is taken before
  // `Finish`, which closes the input that carries commands.
  if (!driver_) return;
  for (const std::string& line : TakeLog()) ADD_FAILURE() << "Unexpected in the log: " << line;
  EXPECT_EQ(driver_->Finish(), 0) << "The game did not end cleanly";
  driver_.reset();
}

void Journey::Restart() {
  Quit();
  Start();
}

void Journey::PrepareSave(const Json& values) {
  // A game that still ran could write its own save over this one.
  Quit();
  if (const auto error = engine::ReplaceFile(data_ / kSaveFile, cipher::Encrypt(values.dump()))) {
    throw std::system_error(error, "Cannot prepare the save");
  }
}

Journey::Json Journey::ReadSave() const {
  const auto bytes = engine::ReadFile(data_ / kSaveFile);
  const auto padded = bytes ? cipher::Decrypt(*bytes) : std::nullopt;
  if (!padded) throw std::runtime_error("There is no readable save");
  return Json::parse(cipher::TextOf(*padded));
}

Journey::Json Journey::Try(const std::string& command) {
  if (!driver_) Start();
  driver_->WriteLine(command);
  if (const auto answer = driver_->ReadLine()) return Json::parse(*answer);
  // Dropping the driver kills a hung program, and makes the destructor's `Quit` return at once
  // instead of talking to it again.
  driver_.reset();
  throw std::runtime_error("The game crashed or hung at: " + command);
}

Journey::Json Journey::Run(const std::string& command) {
  Json answer = Try(command);
  // An answer without "ok" counts as a failure too.
  if (answer["ok"] != true) {
    throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
  }
  return answer;
}

void Journey::Wait(float seconds) { Run(fmt::format("wait {}", seconds)); }

void Journey::Until(const std::string& path, float seconds) {
  Run(fmt::format("until {} {}", Quoted(path), seconds));
}

void Journey::Tap(const std::string& path, float seconds) {
  const std::string command = "tap " + Quoted(path);
  // Each failed try is followed by a wait of 0.1 seconds, so 1 second allows about ten. The `Run`
  // at the end tries once more and throws the driver's message if that fails; with 0 seconds it is
  // the only try.
  for (float waited = 0; waited < seconds; waited += kRetrySeconds) {
    if (Try(command)["ok"] == true) return;
    Wait(kRetrySeconds);
  }
  Run(command);
}

void Journey::TapAt(engine::Vec2 point) { Run(fmt::format("tap {} {}", point.x, point.y)); }

void Journey::Drag(engine::Vec2 from, engine::Vec2 to, float seconds) {
  Run(fmt::format("drag {} {} {} {} {}", from.x, from.y, to.x, to.y, seconds));
}

void Journey::Touch(int finger, const std::string& action, engine::Vec2 point) {
  Run(fmt::format("touch {} {} {} {}", finger, action, point.x, point.y));
}

void Journey::Key(const std::string& name) { Run("key " + Quoted(name)); }
void Journey::Type(const std::string& text) { Run("type " + Quoted(text)); }
void Journey::Pick(const fs::path& file) { Run("pick " + Quoted(file)); }

Journey::NodeInfo Journey::Node(const std::string& path) {
  const Json answer = Run("node " + Quoted(path));
  return {ReadBox(path, answer), answer["active"].get<bool>(),
          answer["text"].is_string() ? answer["text"].get<std::string>() : "",
          answer["children"].get<std::vector<std::string>>()};
}

bool Journey::Active(const std::string& path) {
  // With `Try` a missing node gives an answer instead of a throw, and an answer without "active"
  // counts as false.
  return Try("node " + Quoted(path)).value("active", false);
}

std::vector<Journey::Box> Journey::Targets(const std::string& part) {
  const Json answer = Run("targets");
  std::vector<Box> targets;
  for (const Json& target : answer["targets"]) {
    const std::string path = target["path"];
    // An empty `part` is found in every path and keeps all targets.
    if (path.find(part) != std::string::npos) targets.push_back(ReadBox(path, target));
  }
  return targets;
}

Journey::Json Journey::Saved(const std::string& key) {
  return Run("value " + Quoted(key))["saved"];
}

Journey::Json Journey::Temp(const std::string& key) { return Run("value " + Quoted(key))["temp"]; }

std::vector<std::string> Journey::TakeLog() { return Run("log")["errors"]; }

engine::Bitmap Journey::Shot(const std::string& name) {
  const fs::path file = BuildFolder() / "shots" / TestName() / (name + ".png");
  Json answer = Run("shot " + Quoted(file));
  // Indexing the non-const answer gives null for a missing key, and null loops zero times.
  for (const Json& fault : answer["text_faults"]) ADD_FAILURE() << file << ": " << fault;
  auto image = engine::DecodePng(engine::ReadFile(file).value_or(""));
  if (!image) throw std::runtime_error("Cannot read " + file.string());
  return std::move(image->bitmap);
}
