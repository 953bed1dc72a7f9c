#pragma once

#include <string>
#include <vector>

#include "engine/render/Resources.h"
#include "engine/scene/Component.h"

/// Sprites by name or number. Entries may be null.
class SpriteList : public engine::Component {
 public:
  std::vector<engine::SpritePtr> spriteList;

  /// The first of that name, or null.
  engine::SpritePtr GetSprite(const std::string& name) const;
  /// Null outside the list.
  engine::SpritePtr GetSprite(int index) const;
  void AddSprite(engine::SpritePtr sp) { spriteList.push_back(std::move(sp)); }
  std::vector<std::string> GetAllName() const;
  /// Each name followed by a line feed.
  std::string GetAllNameString() const;
  int iCount() const { return static_cast<int>(spriteList.size()); }

  void Describe(engine::Fields& fields) override;
};
