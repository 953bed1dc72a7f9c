#pragma once

#include <algorithm>
#include <any>
#include <deque>
#include <map>
#include <memory>

#include "core/registry/Singleton.h"

/// Keeps plain objects for reuse, by class name. They come back as they were left. Using one name
/// with two types is a broken contract.
class PoolManager : public Singleton<PoolManager> {
 public:
  /// An object is pooled once.
  template <class T>
  void AddItem(const std::string& className, std::shared_ptr<T> item) {
    auto& pool = mPool[className];
    if (std::ranges::count(pool, item, Cast<T>) == 0) pool.emplace_back(std::move(item));
  }
  template <class T>
  void AddList(const std::string& className, const std::vector<std::shared_ptr<T>>& list) {
    for (const auto& item : list) AddItem(className, item);
  }

  bool HasOne(const std::string& className) const {
    return mPool.contains(className) && !mPool.at(className).empty();
  }
  /// Takes the oldest; or null.
  template <class T>
  std::shared_ptr<T> GetClass(const std::string& className) {
    if (!HasOne(className)) return nullptr;
    auto item = Cast<T>(mPool[className].front());
    mPool[className].pop_front();
    return item;
  }
  /// Takes the oldest, or makes a new one.
  template <class T>
  std::shared_ptr<T> CreateClass(const std::string& className) {
    return HasOne(className) ? GetClass<T>(className) : std::make_shared<T>();
  }

 private:
  template <class T>
  static std::shared_ptr<T> Cast(const std::any& item) {
    const auto* typed = std::any_cast<std::shared_ptr<T>>(&item);
    engine::Require(typed, "a pool holds objects of another class");
    return *typed;
  }

  std::map<std::string, std::deque<std::any>> mPool;
};
