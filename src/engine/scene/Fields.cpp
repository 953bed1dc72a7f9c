/*
 * Applies data and copies to objects through the field table that their Describe fills, and
 * delivers event bindings through its method table. Read matches JSON keys to fields by name,
 * while CopyFrom pairs two tables by position.
 */
#include "engine/scene/Fields.h"

namespace engine {

Node& FieldScope::Resolve(const Json& path) const {
  const auto text = Fields::ReadValue<std::string>(path);
  Node* found = nullptr;
  // "/A/B" searches for "A/B" from the root. A default scope has no node, so every path fails
  // there.
  if (node) found = text.starts_with('/') ? root->Find(text.substr(1)) : node->Find(text);
  // A path can climb out with "..", so the node found must still lie under the root.
  ExpectField(found && found->IsWithin(root), "the path of a node in this template", path);
  return *found;
}

void Fields::Read(const Json& values, const FieldScope& scope) const {
  ExpectField(values.is_object() || values.is_null(), "a map of fields", values);
  for (const auto& [name, value] : values.items()) {
    const auto field = std::ranges::find(fields_, name, &Field::name);
    if (field == fields_.end()) {
      std::string known;
      for (const Field& other : fields_) known.append(" ").append(other.name);
      throw FieldError(fmt::format("unknown field {} (there are:{})", name, known));
    }
    try {
      field->read(field->address, value, scope);
    } catch (const FieldError& error) {
      // Each level puts its own field name in front, so an error in a nested record reads like
      // "Outer: Inner: expected a number, not true".
      throw FieldError(name + ": " + error.what());
    }
  }
}

void Fields::CopyFrom(const Fields& original, const Counterparts& counterparts) const {
  for (size_t i = 0; i < fields_.size(); ++i) {
    // Both tables must list the same fields in the same order, because the codecs cast the
    // addresses to the field's type without a check.
    fields_[i].copy(fields_[i].address, original.fields_[i].address, counterparts);
  }
}

bool Fields::HasField(std::string_view name) const {
  return std::ranges::find(fields_, name, &Field::name) != fields_.end();
}

void EventBinding::Invoke(const Argument& eventValue) const {
  // The target may have been destroyed since the binding was made.
  if (!target) return;
  const Json value = std::visit(
      []<class T>(const T& held) {
        if constexpr (std::same_as<T, std::monostate>) {
          return Json();
        } else {
          return Json(held);
        }
      },
      std::holds_alternative<std::monostate>(argument) ? eventValue : argument);
  try {
    Fields(*target).Call(method, value);
  } catch (const FieldError& error) {
    LogError("{}: {}: {}", target->GetNode()->Path(), method, error.what());
  }
}

}  // namespace engine
