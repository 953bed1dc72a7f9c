#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Another program, started by argument list, whose standard output is collected without waiting.
class Process {
 public:
  /// `arguments[0]` is looked up on the search path. Null when it cannot be started.
  static std::unique_ptr<Process> Start(const std::vector<std::string>& arguments);
  /// Starts a program that goes on by itself, also after this one has ended.
  static bool Launch(const std::vector<std::string>& arguments);

  /// Ends the program when it is still running.
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  /// Never blocks.
  bool HasEnded();
  /// Both are final once it `HasEnded`.
  bool Succeeded() const { return succeeded_; }
  const std::string& Output() const { return output_; }

 private:
  Process(pid_t id, int pipe) : id_(id), pipe_(pipe) {}

  pid_t id_;
  int pipe_;
  bool ended_ = false;
  bool succeeded_ = false;
  std::string output_;
};

}  // namespace engine
