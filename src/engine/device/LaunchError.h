#pragma once

#include <stdexcept>

namespace engine {

/// Why the application cannot start, as one line for the player.
class LaunchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
