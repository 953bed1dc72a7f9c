/*
 * Loads the brush table and fetches records by ID, answering "Null" without a lookup.
 */
#include "paint/brushes/BrushManager.h"

#include "core/types/StoreKeyLocal.h"

void BrushManager::Init() { LoadTable("Config\\BrushConfig"); }

BrushData* BrushManager::GetData(const std::optional<std::string>& id) {
  return id && id != StoreKeyLocal::Null ? dataConfig.Get(config, *id) : nullptr;
}
