/*
 * Reads sprite atlases from the built-in resources on first request and hands out their sprites.
 * Both sprite loaders go through `GetSpriteAtlas`, whose map keeps what was found.
 */
#include "ui/widgets/UIResourceLoadManager.h"

#include "engine/assets/BuiltIn.h"
#include "engine/scene/Fields.h"

namespace {

struct AtlasResource {
  void Describe(engine::Fields& fields) { fields.Add("Sprites", atlas); }

  std::shared_ptr<engine::SpriteAtlas> atlas;
};

}  // namespace

std::shared_ptr<engine::SpriteAtlas> UIResourceLoadManager::GetSpriteAtlas(
    const std::string& atlasName) {
  // Enters a null for a new name. A name that yields no atlas stays null and is therefore read
  // again at the next request.
  auto& atlas = mUISpriteAtlasDic[atlasName];
  if (!atlas) {
    AtlasResource resource;
    engine::ReadBuiltInFields("SpriteAtlas/" + atlasName, engine::Fields(resource));
    atlas = resource.atlas;
  }
  return atlas;
}

engine::SpritePtr UIResourceLoadManager::LoadSprite(const std::string& atlasName,
                                                    const std::string& spriteName) {
  const auto atlas = GetSpriteAtlas(atlasName);
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

std::vector<engine::SpritePtr> UIResourceLoadManager::LoadSprites(
    const std::string& atlasName, std::vector<engine::SpritePtr> spriteArray) {
  if (const auto atlas = GetSpriteAtlas(atlasName)) {
    // Only ever grows: 5 sprites given and 3 in the atlas leave the last 2 as they were. The copy
    // below needs the room.
    spriteArray.resize(std::max(spriteArray.size(), atlas->sprites.size()));
    std::ranges::copy(atlas->sprites, spriteArray.begin());
  }
  return spriteArray;
}
