#pragma once

#include <string>

namespace engine {
class InputField;
}

/// With at most seven significant digits: "0", "-180", "0.05".
std::string NumberText(float value);

/// 0 while the field holds no number.
float NumberIn(const engine::InputField& field);
