#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/SceneSingleton.h"
#include "engine/render/Sprite.h"

/// The atlases among the built-in resources, kept for the whole run. The resource
/// "SpriteAtlas/Name" is a map whose member "Sprites" lists image names.
class UIResourceLoadManager : public SceneSingleton<UIResourceLoadManager> {
 public:
  /// Null when there is no such resource.
  std::shared_ptr<engine::SpriteAtlas> GetSpriteAtlas(const std::string& atlasName);
  /// Null without the atlas or the sprite.
  engine::SpritePtr LoadSprite(const std::string& atlasName, const std::string& spriteName);
  /// `spriteArray` with the atlas's sprites at its front, lengthened if need be.
  std::vector<engine::SpritePtr> LoadSprites(const std::string& atlasName,
                                             std::vector<engine::SpritePtr> spriteArray = {});

 private:
  std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> mUISpriteAtlasDic;
};
