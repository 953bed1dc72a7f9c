/*
 * Looks laces up in their table and converts between lace types and step slots by enumerator name,
 * so matching entries must be spelled alike in both enums.
 */
#include "dressup/lace/LaceManager.h"

#include "core/helpers/Helper.h"

void LaceManager::Init() { LoadTable("Config\\LaceConfig"); }

LaceData* LaceManager::GetData(const std::optional<std::string>& id) {
  return id ? dataConfig.Get(config, *id) : nullptr;
}

LaceType LaceManager::StepSubTypeToLaceType(StepSubType t) {
  return engine::EnumFromName<LaceType>(engine::EnumName(t)).value_or(LaceType::None);
}

StepSubType LaceManager::LaceTypeToStepSubType(LaceType t) {
  return Helper::TryToStepSubType(engine::EnumName(t));
}
