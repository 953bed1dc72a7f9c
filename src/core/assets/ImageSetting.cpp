/*
 * Finds baked images by name and describes the setting's fields under the keys its data uses.
 */
#include "core/assets/ImageSetting.h"

#include "engine/base/Strings.h"
#include "engine/render/Images.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

engine::SpritePtr ImageSetting::GetImage(std::string_view name) { return engine::FindSprite(name); }

engine::TexturePtr ImageSetting::GetTexture(std::string_view name) {
  return engine::FindTexture(name);
}

std::string ImageSetting::GetName(std::string_view path) {
  // "a/b/cat.png" gives "cat". A path without a slash counts as its own last part.
  return engine::ReplaceAll(engine::Split(path, '/').back(), ".png", "");
}

void ImageSetting::Describe(engine::Fields& fields) {
  // Each key ties a field to the stored settings, so renaming one means changing the data too.
  fields.Add("MapBGList", MapBGList)
      .Add("MapBGBaseTex", MapBGBaseTex)
      .Add("ShareBGTexture", ShareBGTexture)
      .Add("ShareIconTexture", ShareIconTexture);
}
