#include "paint/brushes/BrushManager.h"

void BrushManager::Init() { LoadTable("Config\\BrushConfig"); }

BrushData* BrushManager::GetData(const std::optional<std::string>& id) {
  return id && id != "Null" ? dataConfig.Get(config, *id) : nullptr;
}
