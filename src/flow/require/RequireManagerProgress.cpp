/*
 * Ticks off required items as the player's step, garment, brush and lace change. The handlers
 * bound by BindCustomProp work out a family and an ID and pass them to FinishedRequire, which
 * ignores what was not asked for. A match is stored as the item met last and, unless silenced,
 * announced to the panels, which read it back. The tally of used items at the end is separate and
 * doesn't affect the marks.
 */
#include <algorithm>

#include "core/helpers/Helper.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "dressup/garment/ClothManager.h"
#include "dressup/lace/BuffManager.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/require/RequireManager.h"
#include "flow/steps/StepManager.h"
#include "paint/PaintManager.h"

void RequireManager::BindCustomProp() {
  RoleData& player = *SC::GetC<RoleData>();
  player.Bind(StoreKeyLocal::StepType, {this, &RequireManager::StepTypeChange});
  player.Bind(StoreKeyLocal::ClothID, {this, &RequireManager::ClothIDChange});
  player.Bind(StoreKeyLocal::BrushID, {this, &RequireManager::BrushIDChange});
  player.Bind(StoreKeyLocal::BuffID, {this, &RequireManager::BuffIDChange});
}

void RequireManager::StepTypeChange() {
  // Leaving the paint or lace step drops all of its listeners, and the step may come again.
  BindCustomProp();
  // Entering the paint step settles the garment, so it is saved now. It is done silently, because
  // ClothIDChange has already announced it when it was put on.
  if (SC::GetC<StepManager>()->GetStepType() != StepType::Paint) return;
  if (const auto cloth = SC::GetC<ClothManager>()->GetClothID()) {
    FinishedRequire(ItemGroupType::Cloth, *cloth, /*save=*/true, /*nocallback=*/true);
  }
}

void RequireManager::ClothIDChange() {
  // Trying a garment on is greeted, but only the one that gets painted counts.
  if (const auto cloth = SC::GetC<ClothManager>()->GetClothID()) {
    FinishedRequire(ItemGroupType::Cloth, *cloth, /*save=*/false, /*nocallback=*/false);
  }
}

void RequireManager::BrushIDChange() {
  const StepSubType sub = SC::GetC<StepManager>()->GetStepSubType();
  // The sub-step is matched to an item family by its enumerator's name, so the two enums have to
  // keep the same names for the paint sub-steps. Other sub-steps are turned away by IsPaint.
  const ItemGroupType family = Helper::TryToItemGroupType(engine::EnumName(sub));
  if (!ItemGroupManager::IsPaint(family)) return;
  if (const auto brush = SC::GetC<PaintManager>()->GetBrushID(sub)) {
    FinishedRequire(family, *brush, /*save=*/true, /*nocallback=*/false);
  }
}

void RequireManager::BuffIDChange() {
  if (const auto lace = SC::GetC<BuffManager>()->GetNowID()) {
    FinishedRequire(ItemGroupType::Buff, *lace, /*save=*/true, /*nocallback=*/false);
  }
}

void RequireManager::FinishedRequire(ItemGroupType type, const std::string& id, bool save,
                                     bool nocallback) {
  std::vector<Require>& items = RequireList[type];
  // Takes the first match, so if an ID is listed twice in a family, one entry gets the mark.
  const auto item = std::ranges::find(items, id, &Require::ID);
  if (item == items.end()) return;
  if (save) item->Finished = true;
  // Runs for an item that is already finished too, so choosing it again reports it again.
  SetRequireFinishedID(type, id, nocallback);
}

void RequireManager::SetRequireFinishedID(ItemGroupType type, const std::string& id,
                                          bool nocallback) {
  // Written silently and announced separately, so `nocallback` holds back the announcement but not
  // the value. Family 3 and ID "12" are stored as "3-12", which RequireGUI takes apart again.
  SC::GetC<RoleData>()->SetRoleTempData(StoreKeyLocal::RequireFinishedID,
                                        fmt::format("{}-{}", int(type), id),
                                        /*nocallback=*/true, /*onceGame=*/true);
  if (!nocallback) CallBackRequireFinished();
}

void RequireManager::CallBackRequireFinished() {
  SC::GetC<RoleData>()->Announce(StoreKeyLocal::RequireFinishedID);
}

bool RequireManager::CheckRequireFinished(ItemGroupType type, const std::string& id) const {
  // Looked up with find, as this method is const and operator[] would insert a missing family.
  const auto family = RequireList.find(type);
  return family != RequireList.end() &&
         std::ranges::any_of(family->second,
                             [&](const Require& item) { return item.ID == id && item.Finished; });
}

std::optional<std::string> RequireManager::GetRequireFinishedID() const {
  return SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::RequireFinishedID, std::nullopt);
}

// Adding an ID twice keeps one entry, and a single call with `add` false removes it again, however
// often it was added.
void RequireManager::AddUseItemID(ItemGroupType type, const std::string& id, bool add) {
  ItemIDs& used = UseItemData[type];
  if (!add) {
    std::erase(used, id);
  } else if (std::ranges::count(used, id) == 0) {
    used.push_back(id);
  }
}

int RequireManager::GetUseItemCount(const ItemFamilies& types) {
  int count = 0;
  // GetUseItemList creates an empty entry for a family not used yet, which counts as 0 and is why
  // this method isn't const.
  for (const ItemGroupType type : types) count += int(GetUseItemList(type).size());
  return count;
}
