#pragma once

#include "baker/data/Faults.h"
#include "baker/data/YamlToJson.h"

namespace baker {

/// Writes Config/`name` twice: encrypted as .aka and plain as .json.
void WriteTable(const Folders& folders, const std::string& name, const Json& table);

/// Bakes content/tables/ and content/settings/. In a column that the game reads as a whole number,
/// a cell is refused unless it is empty, a whole number (15.0 is one) or, in a row, the text of a
/// whole number such as "15".
void BakeTables(const Folders& folders, Faults& faults);

}  // namespace baker
