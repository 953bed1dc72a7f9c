#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Json.h"
#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

namespace engine {

/// A value that does not fit its field. Whoever reads the data adds the place.
class FieldError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Where node paths in field values start: at `node`, or at `root` when they begin with "/".
struct FieldScope {
  Node* node = nullptr;
  Node* root = nullptr;

  /// Throws FieldError when there is no such node.
  Node& Resolve(const Json& path) const;
};

/// For each node, rectangle and component of an original, its copy.
class Counterparts {
 public:
  void Add(const Tracked* original, Tracked* copy) { copies_[original] = copy; }
  /// What lies outside the original stands for itself.
  template <class T>
  T* Of(T* original) const {
    const auto found = copies_.find(original);
    return found == copies_.end() ? original : static_cast<T*>(found->second);
  }

 private:
  std::unordered_map<const Tracked*, Tracked*> copies_;
};

/// How a field of type T is read from data and copied. See FieldCodecs.h for the types there are.
template <class T>
struct FieldCodec;

/// The fields and methods that one object declares:
///
///     void Bubble::Describe(engine::Fields& fields) {
///       fields.Add("Speed", Speed).Add("Target", Target).Method("Hide", this, &Bubble::Hide);
///     }
///
/// Any class with such a Describe can be read this way, and can be a field of another.
class Fields {
 public:
  template <class T>
  explicit Fields(T& object) {
    object.Describe(*this);
  }

  /// `name` must outlive this object, as a literal does.
  template <class T>
  Fields& Add(std::string_view name, T& field) {
    fields_.push_back({name, &field, &ReadAs<T>, &CopyAs<T>});
    return *this;
  }

  /// A method that events can be bound to. It takes nothing, or one bool, number, text or
  /// described enumeration.
  template <class T, class Class, class Result, class... Parameter>
  Fields& Method(std::string_view name, T* object, Result (Class::*method)(Parameter...)) {
    methods_[name] = [=]([[maybe_unused]] const Json& argument) {
      (object->*method)(ReadValue<std::remove_cvref_t<Parameter>>(argument)...);
    };
    return *this;
  }

  /// Sets the fields that the object `values` names; throws FieldError at an unknown name or a
  /// value that does not fit.
  void Read(const Json& values, const FieldScope& scope = {}) const;
  /// `original` must describe an object of the same class.
  void CopyFrom(const Fields& original, const Counterparts& counterparts) const;

  bool HasField(std::string_view name) const;
  bool HasMethod(std::string_view name) const { return methods_.contains(name); }
  /// Throws FieldError when the argument does not fit.
  void Call(std::string_view method, const Json& argument) const { methods_.at(method)(argument); }

  template <class T>
  static T ReadValue(const Json& value, const FieldScope& scope = {}) {
    T result{};
    FieldCodec<T>::Read(result, value, scope);
    return result;
  }

 private:
  struct Field {
    std::string_view name;
    void* address;
    void (*read)(void* field, const Json& value, const FieldScope& scope);
    void (*copy)(void* field, const void* original, const Counterparts& counterparts);
  };

  template <class T>
  static void ReadAs(void* field, const Json& value, const FieldScope& scope) {
    FieldCodec<T>::Read(*static_cast<T*>(field), value, scope);
  }
  template <class T>
  static void CopyAs(void* field, const void* original, const Counterparts& counterparts) {
    FieldCodec<T>::Copy(*static_cast<T*>(field), *static_cast<const T*>(original), counterparts);
  }

  std::vector<Field> fields_;
  std::map<std::string_view, std::function<void(const Json&)>> methods_;
};

}  // namespace engine

#include "engine/scene/FieldCodecs.h"
