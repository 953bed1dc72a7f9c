#pragma once

#include <memory>

#include "engine/LaunchOptions.h"
#include "engine/base/Calendar.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace engine {
class Application;
}
class Campaign;

/// The real game inside this process, on one data folder over any number of starts.
class Session {
 public:
  /// The longest frame that the game lets a slow device have, and the usual one.
  static constexpr float kSlowFrame = 0.1f;
  static constexpr float kFastFrame = 1 / 60.f;

  /// Takes the campaign's launch options, and its seed for the game's chance.
  explicit Session(const Campaign& campaign);
  ~Session();

  /// Starts the game, or starts it again, and runs it until everything is loaded.
  void Start(int daysLater = 0);
  void Quit();
  /// Quits, and makes `text` the whole save.
  void PrepareSave(std::string_view text);

  void Step(float seconds = kFastFrame);
  /// In slow frames, which makes waiting cheap.
  void Wait(float seconds);
  /// One frame that is also drawn.
  void Draw();
  void Shoot(const std::filesystem::path& file);

  /// Changes count from the next start.
  engine::LaunchOptions options;
  engine::LogRecorder log;

 private:
  std::unique_ptr<engine::Application> application_;
  std::chrono::sys_days today_{std::chrono::year(2025) / 3 / 10};
};
