#pragma once

#include <boost/describe/enum.hpp>
#include <memory>
#include <string>

#include "baker/models/geometry/Mesh.h"
#include "baker/models/rig/Clip.h"
#include "engine/base/Bitmap.h"

namespace baker {

/// The game's units to a metre: the figure stands about nine units tall.
inline constexpr float kUnitsPerMetre = 5.1f;

enum class Shader { Skin, Cloth, Hair, Gloss, Unlit };
BOOST_DESCRIBE_ENUM(Shader, Skin, Cloth, Hair, Gloss, Unlit)

enum class Alpha { Opaque, Mask, Blend };

/// An image that the game finds by its name. A model only refers to it; its maker writes the file.
struct Picture {
  std::string name;
  std::shared_ptr<const engine::Bitmap> bitmap;
};

struct Material {
  std::string name;
  Shader shader = Shader::Cloth;
  engine::Color colour;
  /// None when its name is empty.
  Picture picture;
  Alpha alpha = Alpha::Opaque;
  bool doubleSided = false;
};

/// One renderer.
struct Part {
  std::string name;
  Mesh mesh;
  Material material;
  bool active = true;
};

/// An empty node at a place of the bind pose.
struct Marker {
  std::string name;
  vec3 position;
};

/// The root nodes of its file are `group` with the parts as children, the skeleton, the markers.
struct Model {
  std::string group = "Main";
  std::vector<Part> parts;
  std::vector<Marker> markers;
  /// Materials that the game may swap in, besides those of the parts.
  std::vector<Material> spareMaterials;
  std::vector<Clip> clips;
  /// Without skeleton and weights: the parts move with their nodes.
  bool rigid = false;
};

}  // namespace baker
