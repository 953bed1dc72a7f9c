#pragma once

#include <map>
#include <string>

#include "core/entity/PropValue.h"
#include "engine/base/Callback.h"

/// A bag of properties. EntityManager owns every entity, and none is destroyed while the game runs.
struct Entity {
  /// New at every creation, also of a reused entity; the bus goes by it.
  int ID = 0;
  engine::Json customProp = engine::Json::object();
  engine::Json storeProp = engine::Json::object();
  /// Properties that are objects. They outlast the freeing of the entity.
  std::map<std::string, PropValue, std::less<>> customPropGeneric;
};

/// A listener on the bus: `{this, &Class::Method}`, where the method takes these two or nothing.
using CustomCallBackDelelage = engine::Callback<Entity*, const PropValue&>;
