#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/entity/Entity.h"
#include "core/registry/Singleton.h"

/// The property-change bus. RoleData has short forms for the player's entity.
class BindPropManager : public Singleton<BindPropManager> {
 public:
  /// An equal callback is bound once. `FirstCall` calls it at once, with no value, in any case.
  void BindCustomProp(Entity* mObj, std::string_view prop, const CustomCallBackDelelage& callback,
                      bool FirstCall = false);
  void UnBindCustomProp(Entity* player, std::string_view prop,
                        const CustomCallBackDelelage& callback);
  void UnBindCustomProp(int ID, std::string_view prop, const CustomCallBackDelelage& callback);
  /// Drops every listener of the property, whoever bound it, and ends an announcement of it.
  void UnBindAllCustomProp(Entity* player, std::string_view prop);
  /// These three let an announcement that is under way finish.
  void UnBindAllCustomProp(Entity* player);
  void UnBindAllCustomProp(int ID);
  void Clear();

  /// Calls the listeners in the order bound, walking the live list by position: one that is bound
  /// meanwhile runs too, and unbinding one that has run makes the walk skip the next.
  void CallBackCustomProp(Entity* gobj, std::string_view prop, const PropValue& value = {});

 private:
  using Listeners = std::vector<CustomCallBackDelelage>;

  /// Null when nothing is bound.
  std::shared_ptr<Listeners> Find(int ID, std::string_view prop) const;
  void Drop(int ID, std::string_view prop);

  std::map<int, std::map<std::string, std::shared_ptr<Listeners>, std::less<>>> customCallbackTable;
};
