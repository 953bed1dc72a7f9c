/*
 * Narrows the item families to a wanted set and draws one ID from a list.
 */
#include "flow/items/ItemIDs.h"

#include <algorithm>

#include "core/helpers/RandomHelper.h"

ItemFamilies FamiliesAmong(const ItemFamilies& types) {
  ItemFamilies families;
  // Walking the enum instead of `types` drops repeats: {Cloth, Cloth} gives Cloth once.
  for (const auto& [family, name] : engine::EnumMembers<ItemGroupType>()) {
    const bool wanted = types.empty() || std::ranges::count(types, family) > 0;
    if (wanted && family != ItemGroupType::None) families.push_back(family);
  }
  return families;
}

std::optional<std::string> RandomID(const std::vector<std::string>& ids) {
  if (ids.empty()) return std::nullopt;
  return ids[RandomHelper::RandomInt(0, int(ids.size()))];
}
