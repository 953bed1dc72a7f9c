#pragma once

#include <string>
#include <string_view>

#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"

namespace engine {

/// Registering one class again is harmless; two classes of one name are a broken contract.
void RegisterComponent(std::string name, Component::Factory factory);

/// Makes the classes known to templates, each under its name without the namespace.
template <class... T>
void RegisterComponents() {
  (RegisterComponent(TypeName<T>(), &MakeComponent<T>), ...);
}

/// Null for an unknown name.
Component::Factory FindComponentFactory(std::string_view name);

}  // namespace engine
