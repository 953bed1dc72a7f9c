#pragma once

#include "baker/common/Yaml.h"
#include "engine/base/Json.h"

namespace baker {

using engine::Json;

/// Unquoted scalars that read as true, false or a decimal number become those; all else is text.
Json ToJson(const Yaml& yaml);

}  // namespace baker
