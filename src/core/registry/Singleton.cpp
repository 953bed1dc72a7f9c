/*
 * Fetches a manager's table and finds its rows by ID. `config` is filled before `loaded` runs, so
 * that callback can already call GetDataByID.
 */
#include "core/registry/Singleton.h"

#include "core/assets/ResourceManager.h"
#include "core/config/Table.h"

const engine::Json* SingletonBase::GetDataByID(std::string_view ID) const {
  return FindRow(config, ID);
}

void SingletonBase::LoadTable(const std::string& path,
                              engine::Callback<const engine::Json&> loaded) {
  const auto keepRows = [this, loaded](const engine::Json& root) {
    config = root["all"];
    loaded(root);
  };
  SC::GetC<ResourceManager>()->ConfigLoadJson(path, {this, keepRows}, TableShape::Rows);
}
