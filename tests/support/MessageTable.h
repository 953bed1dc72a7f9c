#pragma once

#include <map>
#include <string>

#include "core/types/Language.h"

/// No message may have to shrink below this many canvas units.
inline constexpr float kLegibleSize = 18;

/// The baked messages of a language, by key.
std::map<std::string, std::string> ReadMessageTable(Language language);
