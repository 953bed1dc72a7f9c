#pragma once

#include <deque>
#include <map>
#include <vector>

#include "core/config/Table.h"
#include "core/entity/Entity.h"
#include "core/registry/Singleton.h"
#include "core/types/EntityType.h"

/// Creates and pools entities, and announces changes of their properties.
///
/// A setter announces unless `dontCall`, and only with `callAnyway` or after a change. Equal texts
/// and equal numbers are no change; a truth value, object or list always is one. Getters and
/// setters ignore a null entity.
class EntityManager : public Singleton<EntityManager> {
 public:
  /// The player's entity.
  Entity* GetMe();
  /// A freed entity of that kind, or a new one, with a new ID and no properties but "EntityType".
  Entity* CreateEntity(EntityType tagStr);
  Entity* GetOneEntity(EntityType tag) { return CreateEntity(tag); }
  /// Takes the oldest freed entity of that kind; or null.
  Entity* GetFreeEntity(EntityType tag);
  void AddEntity(Entity* entity);
  void RemoveEntity(Entity* entity);
  /// Empties the JSON properties and keeps the entity for reuse.
  void SetEntityFree(Entity* entity);

  EntityType GetEntityType(const Entity* entity) const;
  bool CheckEntityType(const Entity* entity, EntityType ttype) const;
  /// The live entities of that kind.
  std::vector<Entity*> GetEntityByTag(EntityType tagStr) const;
  Entity* GetEntityByID(int id) const;
  bool IsEntityInvalid(const Entity* entity) const;

  /// Of the default's type; see ValueOr.
  template <class T = engine::Json>
  ValueFor<T> GetCustomProp(const Entity* entity, std::string_view propName,
                            T defaultValue = {}) const {
    if (!entity) return ValueFor<T>(defaultValue);
    return GetProp(entity->customProp, propName, defaultValue);
  }
  /// Null removes the property.
  void SetCustomProp(Entity* entity, std::string_view propName, engine::Json propValue,
                     bool callAnyway = false, bool dontCall = false);
  void SetCustomPropWithHead(Entity* entity, std::string_view propName, engine::Json propValue,
                             bool callAnyway = false);
  /// What is absent or no number counts as 0.
  void AddCustomProp(Entity* entity, std::string_view propName, float addValue);
  void AddCustomPropArray(Entity* entity, std::string_view propName, engine::Json propValue);
  void RemoveCustomPropArray(Entity* entity, std::string_view propName,
                             const engine::Json& propValue);
  void SetEntityDead(Entity* entity, bool dead);

  /// An object property, such as `GetCustomPropGeneric<engine::Node*>(entity, "ClothNode")`.
  template <class T>
  T GetCustomPropGeneric(const Entity* entity, std::string_view propName,
                         T defaultValue = {}) const {
    if (!entity) return defaultValue;
    const auto found = entity->customPropGeneric.find(propName);
    return found == entity->customPropGeneric.end() ? defaultValue : found->second.As(defaultValue);
  }
  /// Takes a plain or shared pointer; it changes the property unless it points where the old did.
  template <class T>
  void SetCustomPropGeneric(Entity* entity, std::string_view propName, T propValue,
                            bool callAnyway = false, bool dontCall = false) {
    if (!entity) return;
    const bool changed = GetCustomPropGeneric<T>(entity, propName) != propValue;
    entity->customPropGeneric[std::string(propName)] = propValue;
    if (!dontCall && (callAnyway || changed)) Announce(entity, propName, propValue);
  }

  template <class T = engine::Json>
  ValueFor<T> GetStoreProp(const Entity* entity, std::string_view propName,
                           T defaultValue = {}) const {
    if (!entity) return ValueFor<T>(defaultValue);
    return GetProp(entity->storeProp, propName, defaultValue);
  }
  void SetStoreProp(Entity* entity, std::string_view propName, engine::Json propValue,
                    bool callAnyway = false);

  /// The same on any JSON object that belongs to the entity.
  template <class T = engine::Json>
  static ValueFor<T> GetProp(const engine::Json& propJson, std::string_view propName,
                             T defaultValue = {}) {
    return ValueOr(propName, MemberOf(propJson, propName), std::move(defaultValue));
  }
  void SetProp(Entity* entity, engine::Json& propJson, std::string_view propName,
               engine::Json propValue, bool callAnyway = false, bool dontCall = false);

 private:
  static void Announce(Entity* entity, std::string_view propName, const PropValue& value);

  std::deque<Entity> entities_;
  std::map<EntityType, std::vector<Entity*>> EntityArray;
  std::map<EntityType, std::deque<Entity*>> FreeEntityArray;
  Entity* RoleEntity = nullptr;
  int EntityID = 0;
};
