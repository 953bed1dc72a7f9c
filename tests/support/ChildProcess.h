#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

/// A program that is talked to in lines over its standard input and output.
class ChildProcess {
 public:
  /// Throws when the program cannot be started.
  explicit ChildProcess(std::vector<std::string> arguments);
  /// Kills a program that is still running.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void WriteLine(const std::string& line);
  /// Nothing when the program has ended or stays silent for `patience`.
  std::optional<std::string> ReadLine(std::chrono::seconds patience = std::chrono::minutes(5));
  /// Ends its input and waits. Gives the exit code, or 128 plus the signal that ended it.
  int Finish();

 private:
  pid_t pid_ = 0;
  int socket_ = -1;
  std::string unread_;
};
