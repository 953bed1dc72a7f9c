#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/types/ItemGroupType.h"

using ItemIDs = std::vector<std::string>;
/// Families come in the order in which a level meets them.
using ItemIDsByFamily = std::map<ItemGroupType, ItemIDs>;
using ItemFamilies = std::vector<ItemGroupType>;

/// Those of the six families that `types` lists, in order of value; all six when it is empty.
ItemFamilies FamiliesAmong(const ItemFamilies& types = {});

/// Each as likely as the others; nothing from an empty list.
std::optional<std::string> RandomID(const std::vector<std::string>& ids);
