/*
 * Keeps one process-wide table from class name to factory, filled by registration and searched by
 * name.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, Component::Factory, std::less<>> factories;

}  // namespace

void RegisterComponent(std::string name, Component::Factory factory) {
  // An existing entry is left as it is, so a repeat is judged against the first factory.
  const auto known = factories.emplace(std::move(name), factory).first;
  Require(known->second == factory, "two component classes are named " + known->first);
}

Component::Factory FindComponentFactory(std::string_view name) {
  const auto found = factories.find(name);
  return found == factories.end() ? nullptr : found->second;
}

}  // namespace engine
