/*
 * Keeps the player's values in two places: `storeProp`, written to the save file at each change,
 * and the entity's `customProp`, which lasts only in memory. Both announce changes through
 * BindPropManager under the same entity, so a listener bound to a key hears of either kind. Until
 * Init has read the file, `storeProp` is null and saved values gather in `tempProp`.
 */
#include "core/storage/RoleData.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "core/entity/BindPropManager.h"
#include "core/entity/EntityManager.h"
#include "core/storage/FileHelper.h"

using engine::Json;

namespace {

constexpr std::string_view kSocketData = "SocketData";

Json Sum(double held, double added) {
  return JsonNumber(std::clamp<double>(held + added, INT_MIN, INT_MAX));
}

}  // namespace

void RoleData::Init() {
  entity = SC::GetC<EntityManager>()->GetMe();
  storeProp = FileHelper::ReadJson();
  // Values set before Init win over the file's: a stored 5 and an earlier 7 give 7.
  storeProp.update(tempProp);
  StoreRoleData();
}

void RoleData::SetRoleData(std::string_view key, Json value, bool noCall) {
  if (IsNoText(value)) value = nullptr;
  // Before Init the value is neither written nor announced.
  if (storeProp.is_null()) return SetMember(tempProp, key, std::move(value));
  SetMember(storeProp, key, value);
  StoreRoleData();
  if (!noCall) Announce(key, std::move(value));
}

void RoleData::AddRoleData(std::string_view key, double value, bool nocallback) {
  // The sum is made in double and held within the range of int, so 2147483647 plus 1 stays
  // 2147483647.
  SetRoleData(key, Sum(GetRoleData(key, 0.0), value), nocallback);
}

void RoleData::InitRoleData(std::string_view key, Json defaultValue) {
  // A stored 0 or false counts as a value and is kept.
  if (MemberOf(storeProp, key).is_null()) SetRoleData(key, std::move(defaultValue));
}

void RoleData::SetRoleDataByName(std::string_view key2, std::string_view key1) {
  SetRoleData(key2, GetRoleData(key1));
}

void RoleData::ClereRoleData() {
  if (storeProp.is_null()) return;
  // Leaves an empty object, not null; null would send later values to `tempProp`. Nobody is told
  // of the removal.
  storeProp.clear();
  StoreRoleData();
}

RoleData::Batch::~Batch() {
  // The count drops first, or StoreRoleData would only postpone the write again. Of nested batches
  // the outermost writes, and only if something asked for it.
  if (--player_.batches_ == 0 && std::exchange(player_.unwritten_, false)) {
    player_.StoreRoleData();
  }
}

void RoleData::StoreRoleData() {
  // Writing before Init would replace a save that has not been read yet.
  if (storeProp.is_null()) return;
  if (batches_ > 0) {
    unwritten_ = true;
    return;
  }
  // Invalid UTF-8 is written as replacement characters; by default dump would throw.
  FileHelper::StoreJsonStr(storeProp.dump(-1, ' ', false, Json::error_handler_t::replace));
}

int RoleData::GetGold() const { return GetRoleData(StoreKeyLocal::Gold, 0); }

void RoleData::SetGold(int gold) { SetRoleData(StoreKeyLocal::Gold, gold); }

// Added in double, since an int sum could overflow before it is limited.
void RoleData::AddGold(int addGold) { SetGold(SaturatedInt(double(GetGold()) + addGold)); }

void RoleData::DelayAddGold() { Announce(StoreKeyLocal::Gold); }

void RoleData::SetMapIndex(int index) { SetRoleData("MapIndex", index); }

void RoleData::SetRoleTempData(std::string_view key, Json value, bool nocallback, bool onceGame) {
  // A listener may end the game, so the key is recorded before anyone hears of it.
  if (onceGame) OnceGameList.emplace(key);
  SetMember(entity->customProp, key, value);
  if (!nocallback) Announce(key, std::move(value));
}

void RoleData::AddRoleTempData(std::string_view key, double value, bool nocallback) {
  SetRoleTempData(key, Sum(GetRoleTempData(key, 0.0), value), nocallback);
}

void RoleData::ClearOnceGameTempData() {
  // Covers each key that was ever set with `onceGame` since the last clearing, even if a later
  // call set it without. Listeners are not told.
  for (const std::string& key : OnceGameList) entity->customProp.erase(key);
  OnceGameList.clear();
}

void RoleData::ClearRoleTempData() { entity->customProp.clear(); }

Json RoleData::GetSocketData() const { return GetRoleTempData(kSocketData); }

void RoleData::SetSocketData(Json json) {
  if (!json.is_null()) SetRoleTempData(kSocketData, std::move(json));
}

void RoleData::SetSocketDataByKey(std::string_view key, Json value, bool store) {
  if (value.is_null() || !store) return;
  Json data = GetSocketData();
  // Anything that is no object is discarded for a new one.
  if (!data.is_object()) data = Json::object();
  SetMember(data, key, std::move(value));
  SetSocketData(std::move(data));
}

void RoleData::Bind(std::string_view prop, const CustomCallBackDelelage& callback, bool firstCall) {
  SC::GetC<BindPropManager>()->BindCustomProp(entity, prop, callback, firstCall);
}

void RoleData::UnBind(std::string_view prop, const CustomCallBackDelelage& callback) {
  SC::GetC<BindPropManager>()->UnBindCustomProp(entity, prop, callback);
}

void RoleData::UnBindAll(std::string_view prop) {
  SC::GetC<BindPropManager>()->UnBindAllCustomProp(entity, prop);
}

void RoleData::Announce(std::string_view prop, const PropValue& value) {
  // Saves made by listeners are held back until all have run: three of them storing values cause
  // one write, not three.
  const Batch listeners(*this);
  SC::GetC<BindPropManager>()->CallBackCustomProp(entity, prop, value);
}
