/*
 * Draws a random texture from the list; an empty one gives null, which lets the caller use its own
 * image.
 */
#include "dressup/garment/ClothSkinComponent.h"

#include "core/helpers/RandomHelper.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

engine::TexturePtr ClothSkinComponent::RandomMainTexture() const {
  return TexList.empty() ? nullptr : TexList[RandomHelper::RandomInt(0, std::ssize(TexList))];
}

void ClothSkinComponent::Describe(engine::Fields& fields) { fields.Add("TexList", TexList); }
