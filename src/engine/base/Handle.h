#pragma once

#include <concepts>
#include <memory>

#include "engine/base/Log.h"

namespace engine {

/// The base of whatever handles and callbacks can point at without owning it.
class Tracked {
 public:
  /// Expires when this object is gone.
  std::weak_ptr<const void> Lifeline() const { return lifeline_; }

 protected:
  Tracked() = default;
  /// A copy is another object: handles keep pointing at the original.
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() = default;

  /// Makes every handle read as null, ahead of the destructor.
  void Expire() { lifeline_.reset(); }

 private:
  std::shared_ptr<const void> lifeline_ = std::make_shared<char>();
};

/// A weak pointer that converts to and from T* and reads as null once its target is gone. Keep
/// handles in fields; pass and return plain pointers. T may be incomplete until one is assigned.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (target) lifeline_ = target->Lifeline();
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : Handle(other.Get()) {}

  T* Get() const { return lifeline_.expired() ? nullptr : target_; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (lifeline_.expired()) Fail("a null handle was followed");
    return target_;
  }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> lifeline_;
};

}  // namespace engine
