/*
 * Holds the steps that item grids share: ordering the ids, choosing a badge, buying, and gliding a
 * row to an item. Lock state, new marks and purchases go through the ItemManager, so nothing is
 * cached here. ScrollTo and StopScrolling are tied together only by the tween id.
 */
#include "ui/grids/ItemPicking.h"

#include <set>

#include "core/registry/SC.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/layout/Layout.h"
#include "flow/items/ItemManager.h"
#include "flow/items/PriceData.h"
#include "ui/effects/TipManager.h"

namespace ItemPicking {

SortedIDs SortByLock(ItemGroupType type, const std::vector<std::string>& ids) {
  SortedIDs sorted;
  std::set<std::string> seen;
  for (const std::string& id : ids) {
    // Skipped before the manager is asked, so a repeated id causes no second query.
    if (!seen.insert(id).second) continue;
    const bool unlocked = SC::GetC<ItemManager>()->IsUnlock(type, id);
    // Unlocked ids go in behind the earlier unlocked ones, locked ids at the end. With a and c
    // locked, b and d unlocked, the input a, b, c, d becomes b, d, a, c with a count of 2.
    sorted.ids.insert(unlocked ? sorted.ids.begin() + sorted.unlockedCount++ : sorted.ids.end(),
                      id);
  }
  return sorted;
}

void ClearNewFlag(ItemGroupType type, const std::string& id) {
  ItemManager& items = *SC::GetC<ItemManager>();
  // Writes only when the flag is set, which spares a needless save.
  if (items.IsNew(type, id)) items.SaveNew(type, id, false);
}

void Buy(ItemGroupType type, const std::string& id, engine::Callback<> bought) {
  SC::GetC<ItemManager>()->TypUnlockItem(
      type, id, true, [bought](bool paid) { paid ? bought() : SC::GetC<TipManager>()->NoMoney(); });
}

ItemCell::Badge BadgeFor(const PriceData* price, bool byAdvert) {
  // An advert outranks any price.
  if (byAdvert) return ItemCell::Badge::Advert;
  if (price && price->PaymentType == PaymentType::Gold) return ItemCell::Badge::Gold;
  if (price && price->PaymentType == PaymentType::Day) return ItemCell::Badge::Day;
  return ItemCell::Badge::None;
}

void ScrollTo(engine::Node* content, int index, int count, const char* tweenId) {
  // The width read below must be that of the finished layout.
  engine::RebuildLayout(content);
  engine::KillTweens(tweenId);
  const float width = engine::LocalRectOf(*content).size.x;
  if (width <= 0) return;
  const float share = count > 1 ? float(index) / (count - 1) : 0;
  const engine::Rect view = engine::LocalRectOf(*content->Parent());
  // Keeps the content covering the view. With a width of 1000 and a view from -200 to 200, the
  // limits are -800 and -200: item 2 of 5 gives -500, item 0 stops at -200 and item 4 at -800.
  // Content narrower than the view rests at the left edge.
  const float target = std::min(std::max(-width * share, view.Max().x - width), view.min.x);
  // One content width a second, so 300 of 1000 units take 0.3 seconds.
  const float seconds = std::abs(content->LocalPosition().x - target) / width;
  engine::TweenLocalPosition(content, {target, 0, 0}, seconds).SetId(tweenId);
}

void StopScrolling() { engine::KillTweens(kScrollTween); }

}  // namespace ItemPicking
