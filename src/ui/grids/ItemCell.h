#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/render/Resources.h"

namespace engine {
class Node;
}

/// The marks and buttons of one cell of an item grid; the widget "ItemCell" has its children.
class ItemCell {
 public:
  enum class Badge { None, Gold, Day, Advert };

  explicit ItemCell(engine::Node* node) : node_(*node) {}

  void ShowPicture(const engine::SpritePtr& picture) const;
  void ShowLocked(bool locked) const;
  void ShowNew(bool isNew) const;
  /// A cell with an animator leaves its size to that, through the flag "Choose".
  void ShowChosen(bool chosen, engine::Vec3 chosenScale) const;
  /// What unlocks the item.
  void ShowBadge(Badge badge) const;
  /// The text on the gold or the day badge.
  void ShowPrice(Badge badge, const std::string& text) const;

  /// Each replaces the button's listeners; an empty callback leaves it none.
  void OnChoose(engine::Callback<> click) const;
  void OnUnlock(engine::Callback<> click) const;

 private:
  engine::Node& node_;
};
