#pragma once

#include <memory>
#include <unordered_map>

namespace engine::gl {

/// The graphics device's copies of shared objects, each made on first use.
template <class Source, class Copy>
class Copies {
 public:
  Copy& Of(const std::shared_ptr<Source>& source) {
    auto found = entries_.find(source.get());
    // A new object may stand at the address of one that has gone.
    if (found != entries_.end() && found->second.source.expired()) {
      entries_.erase(found);
      found = entries_.end();
    }
    if (found == entries_.end()) {
      found = entries_.emplace(source.get(), Entry{source, Copy(*source)}).first;
    }
    found->second.lastUse = sweeps_;
    return found->second.copy;
  }

  /// Once a frame: drops the copies of what has gone or has not been drawn for some seconds.
  void Sweep() {
    ++sweeps_;
    std::erase_if(entries_, [&](const auto& item) {
      return item.second.source.expired() || sweeps_ - item.second.lastUse > kIdleSweeps;
    });
  }

 private:
  static constexpr unsigned kIdleSweeps = 1200;

  struct Entry {
    std::weak_ptr<Source> source;
    Copy copy;
    unsigned lastUse = 0;
  };

  std::unordered_map<const Source*, Entry> entries_;
  unsigned sweeps_ = 0;
};

}  // namespace engine::gl
