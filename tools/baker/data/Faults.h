#pragma once

#include <set>

#include "baker/common/Bake.h"

namespace baker {

/// Gathers content mistakes, so that one bake reports them all.
class Faults {
 public:
  void Add(std::string fault) { faults_.insert(std::move(fault)); }

  /// Runs `work` and notes the ContentError that ends it, if any.
  void Guard(const std::function<void()>& work) {
    try {
      work();
    } catch (const ContentError& error) {
      Add(error.what());
    }
  }

  /// Empty when there are none.
  std::string Lines() const {
    std::string lines;
    for (const std::string& fault : faults_) lines += (lines.empty() ? "" : "\nerror: ") + fault;
    return lines;
  }

  void ThrowIfAny() const {
    if (!faults_.empty()) throw std::runtime_error(Lines());
  }

 private:
  std::set<std::string> faults_;
};

}  // namespace baker
