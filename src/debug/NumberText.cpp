/*
 * Converts between floats and the text of the debug editors' input fields.
 */
#include "debug/NumberText.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/ui/controls/InputField.h"

// Negative zero also equals 0, so it shows as "0" and not "-0".
std::string NumberText(float value) { return value == 0 ? "0" : fmt::format("{:.7g}", value); }

float NumberIn(const engine::InputField& field) {
  return engine::ParseFloat(field.Value()).value_or(0);
}
