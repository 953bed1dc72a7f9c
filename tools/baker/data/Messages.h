#pragma once

#include "baker/data/Faults.h"

namespace baker {

/// Joins the files of each language into its message table. Every `Language` must have the messages
/// of English, in files of the same names and with the same placeholders.
void BakeMessages(const Folders& folders, Faults& faults);

/// The keys of the English messages.
std::set<std::string> MessageKeys(const Folders& folders);

}  // namespace baker
