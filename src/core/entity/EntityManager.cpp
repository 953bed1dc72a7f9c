/*
 * Hands out entities from a pool and routes property changes to the listeners on BindPropManager.
 * An entity's kind is itself a property, "EntityType", and it decides which live list and which
 * free queue the entity belongs to. The kind must therefore be set before AddEntity and still be
 * there when an entity is removed. JSON setters end in SetProp, which compares, stores and then
 * announces.
 */
#include "core/entity/EntityManager.h"

#include <algorithm>

#include "core/entity/BindPropManager.h"

using engine::Json;

namespace {

constexpr std::string_view kEntityType = "EntityType";

// Two nulls are equal, so removing a property that is absent is no change. Numbers compare by
// value, so 150 equals 150.0.
bool SameValue(const Json& a, const Json& b) {
  return (a.is_null() || a.is_string() || a.is_number()) && a == b;
}

}  // namespace

Entity* EntityManager::GetMe() {
  if (!RoleEntity) RoleEntity = CreateEntity(EntityType::Role);
  return RoleEntity;
}

Entity* EntityManager::CreateEntity(EntityType tagStr) {
  Entity* entity = GetFreeEntity(tagStr);
  // A deque does not move its elements when it grows at the end, so the entity pointers held
  // elsewhere stay good.
  if (!entity) entity = &entities_.emplace_back();
  entity->customProp = Json::object();
  // The new ID is given before the first property is set, so listeners bound to the entity's
  // former ID do not hear of it.
  entity->ID = EntityID++;
  SetCustomProp(entity, kEntityType, tagStr);
  AddEntity(entity);
  return entity;
}

// The entity is in neither collection afterwards; CreateEntity puts it among the live ones.
Entity* EntityManager::GetFreeEntity(EntityType tag) {
  auto& freed = FreeEntityArray[tag];
  if (freed.empty()) return nullptr;
  Entity* entity = freed.front();
  freed.pop_front();
  return entity;
}

void EntityManager::AddEntity(Entity* entity) {
  auto& live = EntityArray[GetEntityType(entity)];
  if (std::ranges::find(live, entity) == live.end()) live.push_back(entity);
}

void EntityManager::RemoveEntity(Entity* entity) {
  std::erase(EntityArray[GetEntityType(entity)], entity);
}

void EntityManager::SetEntityFree(Entity* entity) {
  if (!entity) return;
  // Both lists are chosen by the entity's kind, so this must precede the emptying of customProp,
  // after which the kind would read as Default. The emptying itself is not announced.
  FreeEntityArray[GetEntityType(entity)].push_back(entity);
  RemoveEntity(entity);
  entity->customProp = Json::object();
  entity->storeProp = Json::object();
}

EntityType EntityManager::GetEntityType(const Entity* entity) const {
  return GetCustomProp(entity, kEntityType, EntityType::Default);
}

bool EntityManager::CheckEntityType(const Entity* entity, EntityType ttype) const {
  // An entity without a kind reads as -1 here, not as Default.
  return GetCustomProp(entity, kEntityType, -1) == static_cast<int>(ttype);
}

// Answers with a copy, so a caller can free entities while walking it.
std::vector<Entity*> EntityManager::GetEntityByTag(EntityType tagStr) const {
  const auto found = EntityArray.find(tagStr);
  return found == EntityArray.end() ? std::vector<Entity*>() : found->second;
}

// Searches the live lists only, so the ID of a freed entity gives null.
Entity* EntityManager::GetEntityByID(int id) const {
  for (const auto& [type, live] : EntityArray) {
    const auto found = std::ranges::find(live, id, &Entity::ID);
    if (found != live.end()) return *found;
  }
  return nullptr;
}

bool EntityManager::IsEntityInvalid(const Entity* entity) const {
  // A freed entity has lost its "EntityType" and is caught here; the count below catches one that
  // was taken out by RemoveEntity alone.
  if (!entity || !entity->customProp.contains(kEntityType)) return true;
  return std::ranges::count(GetEntityByTag(GetEntityType(entity)), entity) == 0;
}

void EntityManager::SetCustomProp(Entity* entity, std::string_view propName, Json propValue,
                                  bool callAnyway, bool dontCall) {
  if (!entity) return;
  SetProp(entity, entity->customProp, propName, std::move(propValue), callAnyway, dontCall);
}

void EntityManager::SetCustomPropWithHead(Entity* entity, std::string_view propName, Json propValue,
                                          bool callAnyway) {
  SetCustomProp(entity, propName, std::move(propValue), callAnyway);
}

void EntityManager::AddCustomProp(Entity* entity, std::string_view propName, float addValue) {
  const double held = JsonAs<double>(GetCustomProp(entity, propName)).value_or(0);
  // Adding 50 to 100 stores 150. Adding 0 to a number announces nothing, but adding 0 to an absent
  // property stores 0 and announces it.
  SetCustomProp(entity, propName, held + addValue);
}

void EntityManager::AddCustomPropArray(Entity* entity, std::string_view propName, Json propValue) {
  Json list = GetCustomProp(entity, propName);
  // A value that is no list is replaced by a new one, not kept as its first element.
  if (!list.is_array()) list = Json::array();
  list.push_back(std::move(propValue));
  SetCustomProp(entity, propName, std::move(list));
}

void EntityManager::RemoveCustomPropArray(Entity* entity, std::string_view propName,
                                          const Json& propValue) {
  Json list = GetCustomProp(entity, propName);
  if (!list.is_array()) return;
  // Only the first equal element goes; when there is none, nothing is stored or announced.
  const auto found = std::find(list.begin(), list.end(), propValue);
  if (found == list.end()) return;
  list.erase(found);
  SetCustomProp(entity, propName, std::move(list));
}

void EntityManager::SetEntityDead(Entity* entity, bool dead) {
  // A truth value always counts as a change, so setting the same state again is announced again.
  SetCustomProp(entity, "Dead", dead);
}

void EntityManager::SetStoreProp(Entity* entity, std::string_view propName, Json propValue,
                                 bool callAnyway) {
  if (entity) SetProp(entity, entity->storeProp, propName, std::move(propValue), callAnyway);
}

void EntityManager::SetProp(Entity* entity, Json& propJson, std::string_view propName,
                            Json propValue, bool callAnyway, bool dontCall) {
  if (!entity) return;
  // The comparison needs the old value, so it comes before the store. The announcement comes last,
  // so a listener that reads the property finds the new value.
  const bool changed = !SameValue(MemberOf(propJson, propName), propValue);
  SetMember(propJson, propName, propValue);
  // `dontCall` wins over `callAnyway`. A removal is announced with null.
  if (!dontCall && (callAnyway || changed)) Announce(entity, propName, std::move(propValue));
}

void EntityManager::Announce(Entity* entity, std::string_view propName, const PropValue& value) {
  SC::GetC<BindPropManager>()->CallBackCustomProp(entity, propName, value);
}
