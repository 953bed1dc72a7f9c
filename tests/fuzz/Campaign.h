#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/LaunchOptions.h"
#include "fuzz/Dice.h"

/// Thrown by a target at behaviour that is wrong without being a crash.
struct Finding : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One seeded series of runs of a target, each an input or an action. The target works in a child
/// process, so that its last notes can be printed however it ends: by a finding, a sanitizer's
/// report, a signal or a run that never returns.
class Campaign {
 public:
  struct Options {
    uint32_t seed = 0;
    long runs = 1000;
    /// Ends the series early; 0 for no limit.
    int seconds = 0;
    /// Where the screen is kept when a target that plays ends; empty for nowhere.
    std::filesystem::path shot;
    engine::LaunchOptions launch{.unattended = true};
  };

  explicit Campaign(Options options);
  ~Campaign();
  Campaign(const Campaign&) = delete;
  Campaign& operator=(const Campaign&) = delete;

  /// False, after telling why on standard error, when the target failed.
  bool Run(const std::function<void(Campaign&)>& target);

  /// Begins the next run; false when there have been enough.
  bool Next();
  /// Says what is about to be tried. A long text is cut short.
  void Note(std::string_view text);

  const Options options;
  Dice dice;

 private:
  struct Diary;

  [[noreturn]] void RunAsChild(const std::function<void(Campaign&)>& target);

  /// In memory that both processes share.
  Diary* diary_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
