#pragma once

#include <set>

#include "core/config/Table.h"
#include "core/entity/Entity.h"
#include "core/registry/Singleton.h"
#include "core/types/StoreKeyLocal.h"

/// The player's data: saved values, of which every change rewrites the save file, and temporary
/// values for the run. Changes that listeners make while an announcement is heard are written
/// together once the outermost announcement ends. Every set is announced on the player's entity,
/// changed or not, unless the caller asks for silence. Setting null removes a key.
///
/// A getter answers in the type of its default: `GetRoleData("Gold", 0)` is an int,
/// `GetRoleData("RoleGroup", "Default")` a string, `GetRoleTempData("BuffIDLaceA", std::nullopt)`
/// an optional string, and with no default it is JSON. Enumerations are held as their numbers. A
/// value of another kind is logged and reads as the default.
class RoleData : public Singleton<RoleData> {
 public:
  /// Reads the save file and writes it back.
  void Init() override;

  template <class T = engine::Json>
  ValueFor<T> GetRoleData(std::string_view key, T defaultValue = {}) const {
    return ValueOr(key, MemberOf(storeProp, key), std::move(defaultValue));
  }
  void SetRoleData(std::string_view key, engine::Json value, bool noCall = false);
  /// Exact for whole numbers, and stops at the ends of an int's range.
  void AddRoleData(std::string_view key, double value, bool nocallback = false);
  /// Sets the key only when it is absent.
  void InitRoleData(std::string_view key, engine::Json defaultValue);
  /// Gives `key2` the value of `key1`.
  void SetRoleDataByName(std::string_view key2, std::string_view key1);
  /// Deletes every saved value, silently.
  void ClereRoleData();
  /// A failed write is logged and leaves the old file whole; the next one tries again.
  void StoreRoleData();

  int GetGold() const;
  void SetGold(int gold);
  void AddGold(int addGold);
  /// Announces "Gold" with no value.
  void DelayAddGold();
  void SetMapIndex(int index);

  template <class T = engine::Json>
  ValueFor<T> GetRoleTempData(std::string_view key, T defaultValue = {}) const {
    return ValueOr(key, MemberOf(entity->customProp, key), std::move(defaultValue));
  }
  /// With `onceGame` the key is dropped when the game ends. To store "no text", as against
  /// removing the key, pass TextOrNoText(...) and read with an optional string as the default.
  void SetRoleTempData(std::string_view key, engine::Json value, bool nocallback = false,
                       bool onceGame = false);
  void AddRoleTempData(std::string_view key, double value, bool nocallback = false);
  /// Both are silent.
  void ClearOnceGameTempData();
  void ClearRoleTempData();

  engine::Json GetSocketData() const;
  /// Null changes nothing.
  void SetSocketData(engine::Json json);
  void SetSocketDataByKey(std::string_view key, engine::Json value, bool store = true);
  std::string GetUUID() const { return {}; }

  // BindPropManager's operations, for the player's entity.
  void Bind(std::string_view prop, const CustomCallBackDelelage& callback, bool firstCall = false);
  void UnBind(std::string_view prop, const CustomCallBackDelelage& callback);
  void UnBindAll(std::string_view prop);
  void Announce(std::string_view prop, const PropValue& value = {});

  /// The player's entity; its `customProp` holds the temporary values.
  Entity* entity = nullptr;

 private:
  friend class JsonManager;

  /// Holds back the writes of the save file while it lives, and then writes it once if a saved
  /// value changed meanwhile.
  class Batch {
   public:
    explicit Batch(RoleData& player) : player_(player) { ++player_.batches_; }
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    RoleData& player_;
  };

  /// Null until the save file has been read.
  engine::Json storeProp;
  /// Saved values that were set before that.
  engine::Json tempProp = engine::Json::object();
  std::set<std::string> OnceGameList;
  int batches_ = 0;
  /// Set when a write waits for the batches to end.
  bool unwritten_ = false;
};
