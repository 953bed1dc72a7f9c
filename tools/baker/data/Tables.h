#pragma once

#include "baker/data/Faults.h"
#include "baker/data/YamlToJson.h"

namespace baker {

/// Writes Config/`name` twice: encrypted as .aka and plain as .json.
void WriteTable(const Folders& folders, const std::string& name, const Json& table);

/// Bakes content/tables/ and content/settings/. A number with a fraction in a column that the game
/// reads as a whole number is refused; 15.0 is whole, and a quoted text is no number.
void BakeTables(const Folders& folders, Faults& faults);

}  // namespace baker
