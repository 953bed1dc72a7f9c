#pragma once

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {

class Component;

/// What a bound method can receive.
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

/// A template's link from an event to a method that a component declares.
struct EventBinding {
  Handle<Component> target;
  std::string method;
  /// When none is fixed, the method gets the event's own value.
  Argument argument;

  void Invoke(const Argument& eventValue) const;
};

/// An announcement. The template's bindings run first, then the listeners in the order added. One
/// added during an announcement waits for the next; one removed during it no longer runs.
template <class... Args>
class Event {
 public:
  void Add(Callback<Args...> listener) { listeners_.push_back(std::move(listener)); }
  void Remove(const Callback<Args...>& listener) { std::erase(listeners_, listener); }
  /// Removes the listeners; the template's bindings stay.
  void Clear() { listeners_.clear(); }
  bool Empty() const { return listeners_.empty() && bindings.empty(); }

  void operator()(Args... args) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener; });
    const auto listeners = listeners_;
    for (const EventBinding& binding : std::vector(bindings)) {
      if constexpr (std::constructible_from<Argument, Args...>) {
        binding.Invoke(Argument(args...));
      } else {
        binding.Invoke({});
      }
    }
    for (const auto& listener : listeners) {
      if (std::ranges::find(listeners_, listener) != listeners_.end()) listener(args...);
    }
  }

  std::vector<EventBinding> bindings;

 private:
  std::vector<Callback<Args...>> listeners_;
};

}  // namespace engine
