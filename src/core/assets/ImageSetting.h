#pragma once

#include <vector>

#include "core/config/SettingBase.h"
#include "engine/render/Resources.h"

/// The images that ship inside the application.
class ImageSetting : public SettingBase<ImageSetting> {
 public:
  /// Both find any baked image by its bare name; null when there is none.
  static engine::SpritePtr GetImage(std::string_view name);
  static engine::TexturePtr GetTexture(std::string_view name);
  /// The last part of a path, without ".png".
  static std::string GetName(std::string_view path);

  void Describe(engine::Fields& fields);

  /// The photo backgrounds that are drawn at random, and the home background.
  std::vector<engine::TexturePtr> MapBGList;
  engine::TexturePtr MapBGBaseTex;
  engine::TexturePtr ShareBGTexture;
  /// May be null.
  engine::TexturePtr ShareIconTexture;
};
