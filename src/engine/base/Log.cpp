/*
 * Sends each line to one spdlog logger, then copies it to the recorders whose lowest level it
 * reaches. Recorders add themselves to a shared list when built and leave it when destroyed. One
 * mutex guards both that list and the lines each recorder holds, so taking lines cannot clash with
 * logging from another thread.
 */
#include "engine/base/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex recordersMutex;
std::vector<LogRecorder*> recorders;

spdlog::logger& Logger() {
  static const auto logger = [] {
    spdlog::cfg::load_env_levels();
    auto made = spdlog::stderr_color_mt("log");
    made->set_pattern("%^%l%$: %v");
    return made;
  }();
  return *logger;
}

}  // namespace

void Log(LogLevel level, const std::string& line) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::warn,
                                                   spdlog::level::err};
  // The level is the index, so this array must keep the order of `LogLevel`: Warning is 1 and
  // gives `warn`.
  Logger().log(kLevels[int(level)], spdlog::string_view_t(line));
  const std::lock_guard lock(recordersMutex);
  for (LogRecorder* recorder : recorders) {
    if (level >= recorder->lowest_) recorder->lines_.push_back(line);
  }
}

void Fail(std::string_view what, std::source_location where) {
  LogError("{} ({}:{}, {})", what, where.file_name(), where.line(), where.function_name());
  std::abort();
}

LogRecorder::LogRecorder(LogLevel lowest) : lowest_(lowest) {
  const std::lock_guard lock(recordersMutex);
  recorders.push_back(this);
}

LogRecorder::~LogRecorder() {
  const std::lock_guard lock(recordersMutex);
  std::erase(recorders, this);
}

std::vector<std::string> LogRecorder::Take() {
  const std::lock_guard lock(recordersMutex);
  return std::exchange(lines_, {});
}

}  // namespace engine
