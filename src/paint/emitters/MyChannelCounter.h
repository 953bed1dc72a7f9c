#pragma once

#include <optional>

#include "engine/painting/ChannelCounter.h"

/// Measures how much of a paintable texture, by default its own object's, each channel covers.
class MyChannelCounter : public engine::ChannelCounter {
 public:
  using Counters = std::vector<engine::ChannelCounter*>;

  /// The mean share of texels for each channel; over all live counters when none are given.
  static engine::Vec4 MyGetRatioRGBA(const std::optional<Counters>& counters = std::nullopt);
  /// Logs that mean and keeps it in `RGBA`; true when it has changed.
  static bool UpdateCount();

  static inline engine::Vec4 RGBA{0};

 protected:
  void OnCreate() override;
};
