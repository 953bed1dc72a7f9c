#pragma once

#include "baker/data/Faults.h"
#include "baker/data/YamlToJson.h"

namespace baker {

/// Writes Config/`name` twice: encrypted as .aka and plain as .json.
void WriteTable(const Folders& folders, const std::string& name, const Json& table);

/// Bakes content/tables/ and content/settings/.
void BakeTables(const Folders& folders, Faults& faults);

}  // namespace baker
