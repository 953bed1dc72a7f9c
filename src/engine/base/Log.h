#pragma once

#include <fmt/core.h>

#include <source_location>
#include <string>
#include <vector>

// The log goes to standard error. A healthy run prints nothing: warnings and errors show, and
// debug lines only with SPDLOG_LEVEL=debug in the environment.
namespace engine {

enum class LogLevel { Debug, Warning, Error };

void Log(LogLevel level, const std::string& line);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Reports a broken contract and stops the process.
[[noreturn]] void Fail(std::string_view what,
                       std::source_location where = std::source_location::current());

inline void Require(bool condition, std::string_view what,
                    std::source_location where = std::source_location::current()) {
  if (!condition) Fail(what, where);
}

/// Keeps the lines at or above a level for as long as it lives.
class LogRecorder {
 public:
  explicit LogRecorder(LogLevel lowest = LogLevel::Warning);
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  /// The lines since the last call.
  std::vector<std::string> Take();

 private:
  friend void Log(LogLevel, const std::string&);

  LogLevel lowest_;
  std::vector<std::string> lines_;
};

}  // namespace engine
