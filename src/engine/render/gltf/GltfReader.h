#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/render/Model.h"

namespace engine {

/// What is wrong with a model's file. Whoever reads the file adds its path.
class ModelError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Reads binary glTF, mirroring z into the engine's space. No other file is opened: images are
/// found by name. Throws ModelError.
Model ReadGltf(std::string_view bytes);

}  // namespace engine
