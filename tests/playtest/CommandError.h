#pragma once

#include <stdexcept>

/// Why a command of the driver failed, as its answer says it.
class CommandError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};
