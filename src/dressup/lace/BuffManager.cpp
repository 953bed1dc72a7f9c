/*
 * Runs the lace step. It keeps each slot's lace ID and slider position in the role's temporary
 * data and turns announcements into lace objects. SetNowID stores the ID silently and then
 * announces BuffID; BuffIDChange answers by clearing the current slot's object and creating the
 * one now stored. InitBuffItem finishes the new object and resets its colour, which travels
 * through BuffColor to the lace's material. These listeners are bound by Start and dropped by
 * StepBack, StepOver or ClearAll.
 */
#include "dressup/lace/BuffManager.h"

#include "core/config/GameSetting.h"
#include "core/storage/RoleData.h"
#include "dressup/character/PlayerManager.h"
#include "dressup/garment/ClothManager.h"
#include "dressup/lace/LaceManager.h"
#include "engine/painting/Materials.h"
#include "engine/render/Material.h"
#include "flow/items/ItemManager.h"
#include "flow/steps/StepManager.h"
#include "ui/effects/EffectManager.h"

using engine::EnumName;
using engine::Node;

namespace {

StepSubType CurrentSlot() { return SC::GetC<StepManager>()->GetStepSubType(); }

}  // namespace

void BuffManager::Init() { LoadTable("Config\\BuffConfig"); }

BuffData* BuffManager::GetData(const std::optional<std::string>& id) {
  const auto groupID = id ? id : GetClothBuffID();
  // A garment without a group is a normal case and is not logged.
  if (!groupID) return nullptr;
  BuffData* group = dataConfig.Find(config, *groupID);
  if (!group) engine::LogError("BuffErro:ID_{}-Type_", *groupID);
  return group;
}

std::optional<std::string> BuffManager::GetClothBuffID() {
  const ClothData* design = SC::GetC<ClothManager>()->GetData();
  return design ? design->BuffGroupID : std::nullopt;
}

void BuffManager::Start() {
  Cleared = false;
  SC::GetC<PlayerManager>()->FollowShoeSlot();
  BindCustom();
}

void BuffManager::StepBack() {
  Cleared = false;
  ClearAllBuff(StoreKeyLocal::BuffEntity);
  SC::GetC<PlayerManager>()->FollowShoeSlot();
  UnBindCustom();
}

void BuffManager::StepOver() { UnBindCustom(); }

void BuffManager::ClearAll() {
  // The first call sets the flag and unbinds; further calls do nothing until Start or StepBack
  // lowers the flag again.
  if (!std::exchange(Cleared, true)) UnBindCustom();
}

void BuffManager::SubStepChange() {
  // The empty ID takes nothing off: BuffIDChange ignores the announced value and rebuilds from the
  // ID stored for the new slot. The -1 below likewise stands for that slot's stored position.
  CallbackBuffID(std::nullopt);
  CallBackBuffColorX(-1);
}

void BuffManager::BindCustom() {
  auto* player = SC::GetC<RoleData>();
  player->Bind(StoreKeyLocal::BuffID, {this, &BuffManager::BuffIDChange}, /*firstCall=*/true);
  player->Bind(StoreKeyLocal::BuffColor, {this, &BuffManager::BuffColorChange});
}

void BuffManager::UnBindCustom() {
  auto* player = SC::GetC<RoleData>();
  player->UnBindAll(StoreKeyLocal::BuffID);
  player->UnBind(StoreKeyLocal::BuffColor, {this, &BuffManager::BuffColorChange});
}

std::optional<std::string> BuffManager::GetNowID(StepSubType type) const {
  // The slot's name is part of the key, so each slot keeps its own choice, while the bare BuffID
  // key carries the announcements.
  return SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::BuffID + EnumName(type),
                                               std::nullopt);
}

std::optional<std::string> BuffManager::GetNowID() const { return GetNowID(CurrentSlot()); }

void BuffManager::SetNowID(StepSubType type, const std::optional<std::string>& ID, bool callback) {
  // Must be stored before the announcement, because BuffIDChange reads the choice back from here.
  SC::GetC<RoleData>()->SetRoleTempData(StoreKeyLocal::BuffID + EnumName(type), TextOrNoText(ID),
                                        /*nocallback=*/true, /*onceGame=*/true);
  if (callback) CallbackBuffID(ID);
}

void BuffManager::SetNowID(const std::optional<std::string>& ID, bool callback) {
  SetNowID(CurrentSlot(), ID, callback);
}

void BuffManager::BuffItemChoose(StepSubType type, const std::string& ID) {
  // The slot has to change first, since BuffIDChange rebuilds the current slot and would otherwise
  // leave the tapped lace's slot as it was.
  if (type != CurrentSlot()) SC::GetC<StepManager>()->SetStepSubType(type);
  // With A stored, a tap on A stores no ID and a tap on B stores B.
  SetNowID(type, GetNowID(type) == ID ? std::nullopt : std::optional(ID));
}

LaceData* BuffManager::GetLaceData(StepSubType type, const std::optional<std::string>& ID) {
  // With no ID given and none stored, the result is null, and CreateBuffItem leaves the slot
  // empty.
  return SC::GetC<LaceManager>()->GetData(ID ? ID : GetNowID(type));
}

void BuffManager::CallbackBuffID(const std::optional<std::string>& ID) {
  SC::GetC<RoleData>()->Announce(StoreKeyLocal::BuffID, ID);
}

std::string BuffManager::GetIndex(StepSubType type, std::string_view tag) {
  return fmt::format("{}{}{}", tag, EnumName(type), StoreKeyLocal::BuffID);
}

void BuffManager::BuffIDChange() {
  const StepSubType slot = CurrentSlot();
  ClearBuffItem(slot, StoreKeyLocal::BuffEntity);
  CreateBuffItem(slot);
}

void BuffManager::ClearBuffItem(StepSubType slot, std::string_view tag) {
  SC::GetC<ItemManager>()->ClearItem(GetIndex(slot, tag));
}

void BuffManager::CreateBuffItem(StepSubType slot) {
  const LaceData* lace = GetLaceData(slot);
  if (!lace) return;
  // Binding the slot into the callback fixes where the lace is attached, whichever slot is current
  // when the callback runs.
  SC::GetC<ItemManager>()->CreateItem(
      lace->PrefabName, GetIndex(slot, StoreKeyLocal::BuffEntity),
      {this, std::bind_front(&BuffManager::InitBuffItem, this, slot)},
      /*single=*/true);
}

void BuffManager::InitBuffItem(StepSubType slot, Node* item) {
  SC::GetC<PlayerManager>()->SetParent(slot, item, StoreKeyLocal::PlayerEntity);
  const Node* anchor = item->Find("EffParent");
  // A lace without an EffParent node shows the effect at its own position. The lambda copies the
  // position, so it does not depend on the lace still being there.
  const engine::Vec3 place = (anchor ? anchor : item)->Position();
  SC::GetC<EffectManager>()->LaceShowEff([place](Node* effect) { effect->SetPosition(place); });
  // The material is shared, so a tint given to an earlier lace of the same template would
  // otherwise show on this one.
  SetBuffColor(engine::Color::White());
  SetBuffColorX(0, true);
}

void BuffManager::ClearAllBuff(std::string_view tag) {
  const StepData* step = SC::GetC<StepManager>()->GetStepData(StepType::Buff);
  if (!step) return;
  for (const StepSubData& slot : step->SubDataList) {
    // No announcement here: BuffIDChange handles only the current slot, while this loop visits
    // every slot of the step and clears the objects itself.
    SetNowID(slot.StepSubType, std::nullopt, false);
    ClearBuffItem(slot.StepSubType, tag);
  }
}

void BuffManager::CallBackBuffColor(engine::Color color) {
  if (!GameSetting::Ins()->BuffColor) return;
  SC::GetC<RoleData>()->Announce(StoreKeyLocal::BuffColor, color);
}

void BuffManager::SetBuffColorX(float X, bool callback) {
  SC::GetC<RoleData>()->SetRoleTempData(StoreKeyLocal::BuffColorX + EnumName(CurrentSlot()), X);
  if (callback) CallBackBuffColorX(X);
}

float BuffManager::GetBuffColorX() const {
  return SC::GetC<RoleData>()->GetRoleTempData(StoreKeyLocal::BuffColorX + EnumName(CurrentSlot()),
                                               0.f);
}

void BuffManager::CallBackBuffColorX(float X) {
  if (!GameSetting::Ins()->BuffColor) return;
  // With 0.4 stored, -1 announces 0.4, while 0.7 is announced as it is.
  SC::GetC<RoleData>()->Announce(StoreKeyLocal::BuffColorX, X == -1 ? GetBuffColorX() : X);
}

void BuffManager::BuffColorChange(Entity*, const PropValue& value) {
  ChangeMaterialColor(value.As<engine::Color>());
}

void BuffManager::ChangeMaterialColor(engine::Color color) {
  const auto laces =
      SC::GetC<ItemManager>()->GetItemList(GetIndex(CurrentSlot(), StoreKeyLocal::BuffEntity));
  // A slot without a lace has an empty list, and the colour is then dropped. The first object is
  // enough, as CreateBuffItem asks for a single one.
  const auto material = laces.empty() ? nullptr : engine::FindMaterial(laces.front());
  if (material) material->SetColor(engine::kMainColor, color);
}
