/*
 * Keeps the choice of brush per sub-step. A choice lives in RoleData's temporary data under a key
 * of its own, while its announcement uses one key common to the sub-steps. Where nothing was
 * chosen, the default comes from the current mode's brush group, whose records are built from the
 * table on first use.
 */
#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "engine/base/Enum.h"
#include "flow/modes/GameModeManager.h"
#include "flow/steps/StepManager.h"
#include "paint/PaintManager.h"
#include "paint/brushes/BrushManager.h"

namespace {

std::string ChoiceKey(StepSubType type) { return StoreKeyLocal::BrushID + engine::EnumName(type); }

}  // namespace

void PaintManager::Init() { LoadTable("Config\\PaintConfig"); }

std::string PaintManager::GetBrushGroupID() const {
  return SC::GetC<GameModeManager>()->GetVS(StoreKeyLocal::BrushGroupID, "1");
}

const BrushGroupData* PaintManager::GetBrushGroupData(StepSubType type) {
  const std::string id = GetBrushGroupID();
  const auto wanted = [&](const BrushGroupData& group) {
    return group.StepSubType == type && group.ID == id;
  };
  // Callers may hold the returned pointer while more records are added, because appending to a
  // deque doesn't move its elements. A vector would break that.
  for (const BrushGroupData& group : brushGroupDataList) {
    if (wanted(group)) return &group;
  }
  for (const engine::Json& row : config) {
    if (const BrushGroupData group(row); wanted(group)) {
      return &brushGroupDataList.emplace_back(group);
    }
  }
  engine::LogError("PaintErro:ID_{}-Type_{}", id, engine::EnumName(type));
  return nullptr;
}

std::optional<std::string> PaintManager::GetDefautID(StepSubType type) {
  const BrushGroupData* group = GetBrushGroupData(type);
  return group ? std::optional(group->DefaultID) : std::nullopt;
}

std::optional<std::string> PaintManager::GetBrushID(StepSubType type) {
  const engine::Json chosen = SC::GetC<RoleData>()->GetRoleTempData(ChoiceKey(type));
  return chosen.is_null() ? GetDefautID(type) : JsonAs<std::string>(chosen);
}

std::optional<std::string> PaintManager::GetBrushID() {
  return GetBrushID(SC::GetC<StepManager>()->GetStepSubType());
}

BrushData* PaintManager::GetBrushData(StepSubType type, const std::optional<std::string>& ID) {
  // The text "Null" counts as a given ID: it yields no brush instead of falling back to the chosen
  // one.
  return SC::GetC<BrushManager>()->GetData(ID ? ID : GetBrushID(type));
}

void PaintManager::SetBrushID(StepSubType type, const std::optional<std::string>& ID,
                              bool callback) {
  // Stored silently and announced afterwards, so listeners that read the choice back find the new
  // one.
  SC::GetC<RoleData>()->SetRoleTempData(ChoiceKey(type), TextOrNoText(ID), /*nocallback=*/true,
                                        /*onceGame=*/true);
  if (callback) CallbackBrushID(ID);
}

void PaintManager::CallbackBrushID(const std::optional<std::string>& ID) {
  SC::GetC<RoleData>()->Announce(StoreKeyLocal::BrushID, ID ? ID : GetBrushID());
}
