#pragma once

#include <nlohmann/json.hpp>

namespace engine {

/// Objects keep their members in the order in which they were added.
using Json = nlohmann::ordered_json;

}  // namespace engine
