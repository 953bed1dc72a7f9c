#pragma once

#include "engine/scene/Fields.h"

// The types that a declared field can have, and how each is written in data.
namespace engine {

/// Throws FieldError, saying what was expected, unless `fits`.
void ExpectField(bool fits, std::string_view expected, const Json& value);

/// A number also reads as its text. A vector is a list of numbers, or one number for all its axes.
/// A colour is "#RRGGBB" or "#RRGGBBAA". A layer mask is a list of layer names.
void ReadField(bool& field, const Json& value);
void ReadField(int& field, const Json& value);
void ReadField(float& field, const Json& value);
void ReadField(std::string& field, const Json& value);
void ReadField(Vec2& field, const Json& value);
void ReadField(Vec3& field, const Json& value);
void ReadField(Vec4& field, const Json& value);
void ReadField(Color& field, const Json& value);
void ReadField(LayerMask& field, const Json& value);
void ReadField(Json& field, const Json& value);

/// By member name.
template <DescribedEnum E>
void ReadField(E& field, const Json& value) {
  const auto member = EnumFromName<E>(Fields::ReadValue<std::string>(value));
  ExpectField(member.has_value(), "a member of " + TypeName<E>(), value);
  field = *member;
}

/// An asset, which copies share. Its class has `static std::shared_ptr<T> FromField(const Json&)`,
/// which throws FieldError or answers null for an unknown one. Null and "" stand for none.
template <class T>
void ReadField(std::shared_ptr<T>& field, const Json& value) {
  field = nullptr;
  if (value.is_null() || value == "") return;
  field = T::FromField(value);
  ExpectField(field != nullptr, "a known " + TypeName<T>(), value);
}

/// A plain value: any type with a ReadField overload.
template <class T>
struct FieldCodec {
  static void Read(T& field, const Json& value, const FieldScope&) { ReadField(field, value); }
  static void Copy(T& field, const T& original, const Counterparts&) { field = original; }
};

template <class T>
concept Described = requires(T& object, Fields& fields) {
  object.Describe(fields);
};

/// A record, written as a map of its own fields.
template <Described T>
struct FieldCodec<T> {
  static void Read(T& field, const Json& value, const FieldScope& scope) {
    Fields(field).Read(value, scope);
  }
  static void Copy(T& field, const T& original, const Counterparts& counterparts) {
    Fields(field).CopyFrom(Fields(const_cast<T&>(original)), counterparts);
  }
};

/// A node, or its rectangle or component, written as the node's path.
template <class T>
struct FieldCodec<Handle<T>> {
  static void Read(Handle<T>& field, const Json& value, const FieldScope& scope) {
    if (value.is_null()) {
      field = nullptr;
    } else if constexpr (std::same_as<T, Node>) {
      field = &scope.Resolve(value);
    } else {
      field = scope.Resolve(value).Get<T>();
      ExpectField(field, "a node with " + TypeName<T>(), value);
    }
  }
  static void Copy(Handle<T>& field, const Handle<T>& original, const Counterparts& counterparts) {
    field = counterparts.Of(original.Get());
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(std::optional<T>& field, const Json& value, const FieldScope& scope) {
    field.reset();
    if (!value.is_null()) FieldCodec<T>::Read(field.emplace(), value, scope);
  }
  static void Copy(std::optional<T>& field, const std::optional<T>& original,
                   const Counterparts& counterparts) {
    field.reset();
    if (original) FieldCodec<T>::Copy(field.emplace(), *original, counterparts);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(std::vector<T>& field, const Json& value, const FieldScope& scope) {
    ExpectField(value.is_array(), "a list", value);
    field.clear();
    for (const Json& item : value) FieldCodec<T>::Read(field.emplace_back(), item, scope);
  }
  static void Copy(std::vector<T>& field, const std::vector<T>& original,
                   const Counterparts& counterparts) {
    field.clear();
    for (const T& item : original) FieldCodec<T>::Copy(field.emplace_back(), item, counterparts);
  }
};

template <class Key, class T, class Order>
struct FieldCodec<std::map<Key, T, Order>> {
  using Map = std::map<Key, T, Order>;
  static void Read(Map& field, const Json& value, const FieldScope& scope) {
    ExpectField(value.is_object(), "a map", value);
    field.clear();
    for (const auto& [key, item] : value.items()) {
      FieldCodec<T>::Read(field[Fields::ReadValue<Key>(key)], item, scope);
    }
  }
  static void Copy(Map& field, const Map& original, const Counterparts& counterparts) {
    field.clear();
    for (const auto& [key, item] : original) FieldCodec<T>::Copy(field[key], item, counterparts);
  }
};

/// Written as `{on: PATH, call: Class.Method, with: ARGUMENT}`; `on` and `with` may be left out.
template <>
struct FieldCodec<EventBinding> {
  static void Read(EventBinding& field, const Json& value, const FieldScope& scope);
  static void Copy(EventBinding& field, const EventBinding& original,
                   const Counterparts& counterparts);
};

/// One binding or a list of them. A copy takes over the bindings and not the listeners.
template <class... Args>
struct FieldCodec<Event<Args...>> {
  using List = FieldCodec<std::vector<EventBinding>>;
  static void Read(Event<Args...>& field, const Json& value, const FieldScope& scope) {
    List::Read(field.bindings, value.is_object() ? Json::array({value}) : value, scope);
  }
  static void Copy(Event<Args...>& field, const Event<Args...>& original,
                   const Counterparts& counterparts) {
    List::Copy(field.bindings, original.bindings, counterparts);
  }
};

}  // namespace engine
