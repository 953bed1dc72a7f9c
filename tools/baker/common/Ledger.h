#pragma once

#include <map>
#include <mutex>

#include "baker/common/Bake.h"

namespace baker {

/// Makes a step incremental by remembering what each of its jobs read and wrote. Thread-safe.
class Ledger {
 public:
  /// Does one job and answers with the files that it wrote.
  using Job = std::function<std::vector<Path>()>;

  Ledger(const Folders& folders, const std::string& step);

  /// Runs `job` unless it ran before under this name, in this very program, on inputs with the same
  /// bytes, and all that it wrote is still there.
  void Run(const std::string& name, const std::vector<Path>& inputs, const Job& job);

  /// The same for a job whose whole input is `text`.
  void RunOnText(const std::string& name, std::string_view text, const Job& job);

  /// Removes the files that no job of this run claims, and stores the ledger for the next run.
  void Close();

 private:
  struct Entry {
    size_t digest = 0;
    std::vector<Path> outputs;
  };

  void RunUnlessFresh(const std::string& name, Entry entry, const Job& job);

  Path file_;
  size_t programDigest_;
  std::map<std::string, Entry> previous_;
  std::map<std::string, Entry> current_;
  std::mutex mutex_;
};

}  // namespace baker
