#pragma once

#include <optional>
#include <string>

#include "core/registry/Singleton.h"

/// Holds the prefix that turns a screen's name into its key.
class GameTypeManager : public Singleton<GameTypeManager> {
 public:
  void SetGameType(const std::optional<std::string>& text) { NowGameType = text.value_or("null"); }

  std::string NowGameType;
};
