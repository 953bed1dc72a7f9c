#pragma once

#include "engine/LaunchOptions.h"

/// Opens the game in the current engine::Application, with whose scene it ends.
class Game {
 public:
  static constexpr char kName[] = "Fabrimo";

  /// Applies the options' settings and opens the start scene, which boots the rest over the next
  /// frames. Throws engine::LaunchError at a bad setting and when the assets are incomplete.
  explicit Game(const engine::LaunchOptions& options);
};
