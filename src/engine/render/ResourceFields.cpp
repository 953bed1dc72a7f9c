/*
 * Turns values in data into textures, sprites, atlases, materials and meshes. Strings go to
 * lookups by name, an image's to FindSprite or FindTexture and a "model:name" pair to Model::Load,
 * and a failed lookup gives null. An object describes a new material.
 */
#include "engine/base/Strings.h"
#include "engine/render/Images.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// Takes the place of the material while it is read, since there the texture and colour are named
// properties and not members that Describe could bind.
struct MaterialRecord {
  void Describe(Fields& fields) {
    fields.Add("Shader", shader).Add("Blend", blend).Add("DoubleSided", doubleSided);
    fields.Add("Texture", texture).Add("Color", color);
  }

  Shader shader = Shader::Unlit;
  Blend blend = Blend::Opaque;
  bool doubleSided = false;
  TexturePtr texture;
  Color color;
};

/// Reads "model:name"; the model is null when the text has another form or names none.
std::pair<std::shared_ptr<const Model>, std::string> ReadModelPart(const Json& value) {
  const auto parts = Split(Fields::ReadValue<std::string>(value), ':');
  // "characters/Player_1:Hair0" loads characters/Player_1 and gives "Hair0"; "Hair0" alone, or
  // text with two colons, gives a null model.
  return {parts.size() == 2 ? Model::Load(parts[0]) : nullptr, parts.back()};
}

}  // namespace

TexturePtr Texture::FromField(const Json& value) {
  return FindTexture(Fields::ReadValue<std::string>(value));
}

SpritePtr Sprite::FromField(const Json& value) {
  return FindSprite(Fields::ReadValue<std::string>(value));
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromField(const Json& value) {
  return std::make_shared<SpriteAtlas>(Fields::ReadValue<std::vector<SpritePtr>>(value));
}

MaterialPtr Material::FromField(const Json& value) {
  if (!value.is_object()) {
    const auto [model, name] = ReadModelPart(value);
    // This is the model's own material, not a copy, so a change to it shows on its other users.
    return model ? model->FindMaterial(name) : nullptr;
  }
  const auto record = Fields::ReadValue<MaterialRecord>(value);
  MaterialPtr material = Create(record.shader, record.blend);
  material->doubleSided = record.doubleSided;
  material->SetTexture(kMainTexture, record.texture);
  material->SetColor(kMainColor, record.color);
  return material;
}

MeshPtr Mesh::FromField(const Json& value) {
  // The fixed names come first: they have no colon, so ReadModelPart would give no model for them.
  if (value == "Quad") return Quad();
  if (value == "Box") return Box();
  const auto [model, name] = ReadModelPart(value);
  return model ? model->FindMesh(name) : nullptr;
}

}  // namespace engine
