#pragma once

#include <string>
#include <string_view>

#include "core/registry/SC.h"
#include "engine/base/Callback.h"
#include "engine/base/Json.h"

/// What every manager is. Callbacks and handles can point at one.
class SingletonBase : public engine::Tracked {
 public:
  SingletonBase() = default;
  SingletonBase(const SingletonBase&) = delete;
  SingletonBase& operator=(const SingletonBase&) = delete;
  virtual ~SingletonBase() = default;

  /// Runs before the manager is registered, so it reaches only managers created before it.
  virtual void Init() {}
  /// The first row of `config` with that "ID"; or null.
  virtual const engine::Json* GetDataByID(std::string_view ID) const;

  /// Usually the rows of the manager's table; null until they have arrived.
  engine::Json config;

 protected:
  /// Loads a table such as "Config\\LaceConfig", keeps its "all" rows as `config` and then hands
  /// the table's root to `loaded`. Start-up waits for it.
  void LoadTable(const std::string& path, engine::Callback<const engine::Json&> loaded = {});
};

template <class T>
class Singleton : public SingletonBase {
 public:
  /// An object apart from the registered manager, which has not been set up.
  static T* GetInstance() {
    static T instance;
    return &instance;
  }
};

class DicHelper : public Singleton<DicHelper> {};
