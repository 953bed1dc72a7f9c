/*
 * Converts JSON values into typed fields and throws a FieldError that quotes the JSON when one
 * does not fit. Vectors read each axis through the float reader, while layer masks and bindings go
 * through Fields::ReadValue, which leads back to these readers by way of FieldCodec. A binding
 * also needs the scope to find its target and, when copied, the counterparts to carry that target
 * over.
 */
#include "engine/scene/FieldCodecs.h"

#include <limits>

#include "engine/base/Strings.h"

namespace engine {
namespace {

template <class Vector>
void ReadVector(Vector& field, const Json& value) {
  if (value.is_number()) {
    field = Vector(value.get<float>());
    return;
  }
  // The count must match exactly, so [1, 2] fails for a Vec3. An item that is no number fails
  // inside the loop, after the axes before it were set.
  ExpectField(value.is_array() && std::ssize(value) == Vector::length(),
              fmt::format("{} numbers", Vector::length()), value);
  for (int i = 0; i < Vector::length(); ++i) ReadField(field[i], value[i]);
}

Argument ReadArgument(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  // Integers come first because is_number holds for them too: 3 stays an int, 3.0 becomes a float.
  if (value.is_number_integer()) return Fields::ReadValue<int>(value);
  if (value.is_number()) return value.get<float>();
  return Fields::ReadValue<std::string>(value);
}

}  // namespace

void ExpectField(bool fits, std::string_view expected, const Json& value) {
  if (!fits) throw FieldError(fmt::format("expected {}, not {}", expected, value.dump()));
}

void ReadField(bool& field, const Json& value) {
  ExpectField(value.is_boolean(), "true or false", value);
  field = value;
}

void ReadField(int& field, const Json& value) {
  using Limits = std::numeric_limits<int>;
  // NAN equals nothing, not even itself, so a value that is no number fails the check below. 3.0
  // passes as 3 and 3.5 fails. A double holds every 32-bit int exactly, so the limits compare
  // without rounding.
  const double number = value.is_number() ? value.get<double>() : NAN;
  ExpectField(number == std::floor(number) && number >= Limits::min() && number <= Limits::max(),
              "a whole number", value);
  field = int(number);
}

void ReadField(float& field, const Json& value) {
  ExpectField(value.is_number(), "a number", value);
  field = value;
}

void ReadField(std::string& field, const Json& value) {
  ExpectField(value.is_string() || value.is_number(), "a text", value);
  field = value.is_string() ? value.get<std::string>() : value.dump();
}

void ReadField(Vec2& field, const Json& value) { ReadVector(field, value); }
void ReadField(Vec3& field, const Json& value) { ReadVector(field, value); }
void ReadField(Vec4& field, const Json& value) { ReadVector(field, value); }

void ReadField(Color& field, const Json& value) {
  const auto colour = Color::Parse(value.is_string() ? value.get<std::string>() : "");
  ExpectField(colour.has_value(), "a colour in quotes, such as \"#D92D67\"", value);
  field = *colour;
}

void ReadField(LayerMask& field, const Json& value) {
  // A default mask holds all layers, so it is emptied before names are added; an empty list gives
  // a mask of none.
  field.bits = 0;
  for (const std::string& name : Fields::ReadValue<std::vector<std::string>>(value)) {
    const auto layer = LayerNamed(name);
    ExpectField(layer.has_value(), "a layer's name", name);
    field = field | LayerMask::Only(*layer);
  }
}

void ReadField(Json& field, const Json& value) { field = value; }

void FieldCodec<EventBinding>::Read(EventBinding& field, const Json& value,
                                    const FieldScope& scope) {
  // The size must equal one for `call` plus one for each optional key present, which rejects
  // unknown keys: {call, on} has 2 = 1 + 1 + 0, but {call, to} has 2 against 1.
  ExpectField(value.is_object() && value.contains("call") &&
                  value.size() == 1u + value.contains("on") + value.contains("with"),
              "{on: PATH, call: Class.Method, with: ARGUMENT}", value);
  const auto names = Split(Fields::ReadValue<std::string>(value["call"]), '.');
  // Without `on`, "." resolves to the scope's own node. The target is fetched before the check
  // because HasMethod needs it, and the order of the && terms keeps a null one from being
  // dereferenced.
  field.target = scope.Resolve(value.value("on", Json("."))).Get(names.front());
  field.method = names.back();
  ExpectField(names.size() == 2 && field.target && Fields(*field.target).HasMethod(field.method),
              "a method that a component of that node declares", value);
  // A fresh binding without `with` keeps std::monostate, which Invoke takes as the sign to pass
  // the event's value.
  if (value.contains("with")) field.argument = ReadArgument(value["with"]);
}

void FieldCodec<EventBinding>::Copy(EventBinding& field, const EventBinding& original,
                                    const Counterparts& counterparts) {
  field = original;
  // A null target is in no map entry and stays null.
  field.target = counterparts.Of(original.target.Get());
}

}  // namespace engine
