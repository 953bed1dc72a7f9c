#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Model.h"

namespace engine {

/// What is wrong with a model's file. Whoever reads the file adds its path.
class ModelError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A material's picture, by name, that it has yet to be given.
struct GltfImage {
  MaterialPtr material;
  std::string name;
};

/// Reads binary glTF, mirroring z into the engine's space. No other file is opened: images are
/// found by name. Throws ModelError.
Model ReadGltf(std::string_view bytes);
/// The same, but the materials come without their pictures, which are added to `images` instead.
/// It touches nothing shared, so it may run on any core.
Model ReadGltf(std::string_view bytes, std::vector<GltfImage>& images);
/// Gives each material its picture, on the scene's core. Throws ModelError for a missing one.
void FindGltfImages(std::span<const GltfImage> images);

}  // namespace engine
