#pragma once

#include <cstdint>

#include "core/registry/Singleton.h"

/// The server's clock in whole seconds, which runs on in real time. Until it is first set it counts
/// from the launch.
class ServerTimeManager : public Singleton<ServerTimeManager> {
 public:
  void Init() override;
  void SetServerTime(int64_t time);

  /// As of this frame.
  int64_t sfServerTimeNow = 0;

 private:
  void Update();

  int64_t sfServerTime = 0;
  /// Seconds from the launch to when that was set.
  double sfStartTime = 0;
};
