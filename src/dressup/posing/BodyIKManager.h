#pragma once

#include "core/registry/Singleton.h"

/// The developers' posing tool.
class BodyIKManager : public Singleton<BodyIKManager> {
 public:
  /// The handles drive the pose.
  bool IsControl = false;
};
