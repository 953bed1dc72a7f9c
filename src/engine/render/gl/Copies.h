#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace engine::gl {

/// The graphics device's copies of shared objects, each made on first use.
template <class Source, class Copy>
class Copies {
 public:
  /// Copies that the last frame did not draw are kept up to `idleBytes`.
  explicit Copies(size_t idleBytes) : idleBytes_(idleBytes) {}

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

  bool Has(const Source& source) const {
    const auto found = entries_.find(&source);
    return found != entries_.end() && !found->second.source.expired();
  }

  /// Once a frame: drops the copies of what has gone, and then those that have been idle longest.
  /// Without `keepIdle`, every copy that the last frame did not draw goes.
  void Sweep(bool keepIdle = true) {
    const size_t kept = keepIdle ? idleBytes_ : 0;
    std::erase_if(entries_, [](const auto& item) { return item.second.source.expired(); });
    size_t idle = 0;
    for (const auto& [source, entry] : entries_) {
      if (entry.lastUse != sweeps_) idle += entry.copy.Bytes();
    }
    while (idle > kept) {
      const auto oldest = std::ranges::min_element(
          entries_, {}, [](const auto& item) { return item.second.lastUse; });
      idle -= oldest->second.copy.Bytes();
      entries_.erase(oldest);
    }
    ++sweeps_;
  }

 private:
  struct Entry {
    std::weak_ptr<Source> source;
    Copy copy;
    size_t lastUse = 0;
  };

  std::unordered_map<const Source*, Entry> entries_;
  size_t idleBytes_;
  size_t sweeps_ = 0;
};

}  // namespace engine::gl
