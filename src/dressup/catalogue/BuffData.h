#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.h"

/// A group of laces that go with a garment: one row of "Config\BuffConfig".
struct BuffData {
  explicit BuffData(const engine::Json& row);

  std::string ID;
  std::vector<std::string> SubIDList;
};
