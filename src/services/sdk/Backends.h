#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/TypeName.h"

/// The classes of one kind of back-end that the configuration can name.
template <class Kind>
class Backends {
 public:
  using Factories = std::map<std::string, std::unique_ptr<Kind> (*)()>;

  /// Each under its class name.
  template <class... T>
  static void Register() {
    ((factories_[engine::TypeName<T>()] = &Make<T>), ...);
  }
  static const Factories& All() { return factories_; }

 private:
  template <class T>
  static std::unique_ptr<Kind> Make() {
    return std::make_unique<T>();
  }

  static inline Factories factories_;
};

/// Registers every back-end of the game. The application lists them, in app/Backends.cpp.
void RegisterBackends();
