/*
 * Keeps lists of listeners by entity ID and property name, and calls them when a property is
 * announced. Each list is held by a shared pointer, so a listener may bind or unbind while
 * CallBackCustomProp is walking it. Changing a list affects a walk under way, whereas removing it
 * from the table alone does not.
 */
#include "core/entity/BindPropManager.h"

#include <algorithm>

void BindPropManager::BindCustomProp(Entity* mObj, std::string_view prop,
                                     const CustomCallBackDelelage& callback, bool FirstCall) {
  if (!mObj || !callback || prop.empty()) return;
  // A reference and not a copy of the pointer, since a copy would raise the use count tested
  // below.
  auto& listeners = customCallbackTable[mObj->ID][std::string(prop)];
  if (!listeners) listeners = std::make_shared<Listeners>();
  // Listeners whose target is gone leave here, unless a walk holds the list and would lose count.
  if (listeners.use_count() == 1) std::erase_if(*listeners, std::logical_not());
  if (std::ranges::find(*listeners, callback) == listeners->end()) listeners->push_back(callback);
  if (FirstCall) callback(mObj, {});
}

void BindPropManager::UnBindCustomProp(Entity* player, std::string_view prop,
                                       const CustomCallBackDelelage& callback) {
  UnBindCustomProp(player->ID, prop, callback);
}

void BindPropManager::UnBindCustomProp(int ID, std::string_view prop,
                                       const CustomCallBackDelelage& callback) {
  const auto listeners = Find(ID, prop);
  if (!listeners) return;
  std::erase(*listeners, callback);
  // Empty lists leave the table, so Find answers null for a property without listeners.
  if (listeners->empty()) Drop(ID, prop);
}

void BindPropManager::UnBindAllCustomProp(Entity* player, std::string_view prop) {
  const auto listeners = Find(player->ID, prop);
  if (!listeners) return;
  // Clearing comes first because a walk may share this list: it then sees size 0 and stops. Drop
  // alone would let it run on.
  listeners->clear();
  Drop(player->ID, prop);
}

void BindPropManager::UnBindAllCustomProp(Entity* player) { UnBindAllCustomProp(player->ID); }

void BindPropManager::UnBindAllCustomProp(int ID) { customCallbackTable.erase(ID); }

void BindPropManager::Clear() { customCallbackTable.clear(); }

void BindPropManager::CallBackCustomProp(Entity* gobj, std::string_view prop,
                                         const PropValue& value) {
  const auto listeners = gobj ? Find(gobj->ID, prop) : nullptr;
  if (!listeners) return;
  // The size is read anew at each step and elements are reached by index, because a listener may
  // grow or shrink the vector, which would invalidate iterators. With A, B and C bound, A
  // unbinding itself leaves B and C, and index 1 is then C.
  for (size_t i = 0; i < listeners->size(); ++i) (*listeners)[i](gobj, value);
}

std::shared_ptr<BindPropManager::Listeners> BindPropManager::Find(int ID,
                                                                  std::string_view prop) const {
  const auto props = customCallbackTable.find(ID);
  if (props == customCallbackTable.end()) return nullptr;
  const auto listeners = props->second.find(prop);
  return listeners == props->second.end() ? nullptr : listeners->second;
}

// The ID and property must be in the table, so callers check with Find first. An entity's entry
// goes with its last property.
void BindPropManager::Drop(int ID, std::string_view prop) {
  auto& props = customCallbackTable.at(ID);
  props.erase(props.find(prop));
  if (props.empty()) customCallbackTable.erase(ID);
}
