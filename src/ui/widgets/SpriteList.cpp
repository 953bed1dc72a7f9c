/*
 * Finds sprites in one list, by name or by position. Null entries are skipped when searching by
 * name but still take up a position.
 */
#include "ui/widgets/SpriteList.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

void SpriteList::Describe(engine::Fields& fields) { fields.Add("spriteList", spriteList); }

engine::SpritePtr SpriteList::GetSprite(const std::string& name) const {
  for (const auto& sprite : spriteList) {
    if (sprite && sprite->name == name) return sprite;
  }
  return nullptr;
}

engine::SpritePtr SpriteList::GetSprite(int index) const {
  return index >= 0 && index < iCount() ? spriteList[index] : nullptr;
}

// Null entries are left out, so a position here is no index for `GetSprite`: with {null, a}, the
// name at 0 belongs to sprite 1.
std::vector<std::string> SpriteList::GetAllName() const {
  std::vector<std::string> names;
  for (const auto& sprite : spriteList) {
    if (sprite) names.push_back(sprite->name);
  }
  return names;
}

std::string SpriteList::GetAllNameString() const {
  std::string lines;
  for (const std::string& name : GetAllName()) lines += name + '\n';
  return lines;
}
