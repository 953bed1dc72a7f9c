/*
 * Keeps a material's named properties in one map whose values are a texture, a colour, a vector or
 * a number. The typed setters replace whatever stood under the name, even a value of another type,
 * and the typed getters go through Get.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace engine {

MaterialPtr Material::Create(Shader shader, Blend blend) {
  auto material = std::make_shared<Material>();
  material->shader = shader;
  material->blend = blend;
  return material;
}

MaterialPtr Material::Clone() const { return std::make_shared<Material>(*this); }

template <class T>
T Material::Get(std::string_view property) const {
  const auto found = properties_.find(property);
  // A value of another type counts as unset: after SetFloat("_Color", 1), GetColor("_Color") gives
  // Color{}.
  const T* value = found == properties_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : T{};
}

TexturePtr Material::GetTexture(std::string_view property) const {
  return Get<TexturePtr>(property);
}

Color Material::GetColor(std::string_view property) const { return Get<Color>(property); }
Vec4 Material::GetVector(std::string_view property) const { return Get<Vec4>(property); }
float Material::GetFloat(std::string_view property) const { return Get<float>(property); }

void Material::SetTexture(std::string_view property, TexturePtr value) {
  if (value) value->DecodeAhead();
  // Null is stored too, and reads the same as a texture that was not set.
  properties_[std::string(property)] = std::move(value);
}

void Material::SetColor(std::string_view property, Color value) {
  properties_[std::string(property)] = value;
}

void Material::SetVector(std::string_view property, Vec4 value) {
  properties_[std::string(property)] = value;
}

void Material::SetFloat(std::string_view property, float value) {
  properties_[std::string(property)] = value;
}

}  // namespace engine
