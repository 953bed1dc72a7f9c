#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

// What is drawn with is shared by its users and lives as long as the last of them.
namespace engine {

class Material;
struct Mesh;
class Sprite;
class Texture;

using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<const Mesh>;
using SpritePtr = std::shared_ptr<Sprite>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
