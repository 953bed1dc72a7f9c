#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/base/Handle.h"

namespace engine {

/// Something to call later. It is made from
///   - `{this, &Class::Method}`, which equals every callback of that target and method;
///   - `{this, lambda}` or a bare lambda, which equal only their own copies.
/// With a Tracked target it turns empty when the target is gone. Calling an empty one does nothing.
/// The method or lambda takes all of `Args` or none of them.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
  requires(!std::same_as<F, Callback> && (std::invocable<F&, Args...> || std::invocable<F&>))
      Callback(F function)
      : state_(std::make_shared<State>(Adapt(std::move(function)))) {}

  template <class T, class F>
  requires(std::invocable<F&, Args...> || std::invocable<F&>) Callback(T* owner, F function)
      : Callback(std::move(function)) {
    static_assert(std::derived_from<T, Tracked>, "an owner must be Tracked");
    state_->lifeline = owner->Lifeline();
  }

  template <class T, class Class, class Signature>
  requires std::is_function_v<Signature> Callback(T* target, Signature Class::*method)
      : Callback(std::bind_front(method, static_cast<Class*>(target))) {
    static_assert(sizeof method <= sizeof state_->method);
    state_->target = static_cast<Class*>(target);
    std::memcpy(state_->method.data(), &method, sizeof method);
    if constexpr (std::derived_from<T, Tracked>) state_->lifeline = target->Lifeline();
  }

  explicit operator bool() const {
    return state_ && !(state_->lifeline && state_->lifeline->expired());
  }

  /// The call may overwrite or destroy this callback.
  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = state_;
    running->function(std::forward<Args>(args)...);
  }

  bool operator==(const Callback& other) const {
    return state_ == other.state_ ||
           (*this && other && state_->target && state_->target == other.state_->target &&
            state_->method == other.state_->method);
  }

 private:
  struct State {
    std::function<void(Args...)> function;
    std::optional<std::weak_ptr<const void>> lifeline;
    const void* target = nullptr;
    std::array<void*, 2> method{};
  };

  template <class F>
  static std::function<void(Args...)> Adapt(F function) {
    if constexpr (std::invocable<F&, Args...>) {
      return function;
    } else {
      return [function = std::move(function)](Args...) mutable { function(); };
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
