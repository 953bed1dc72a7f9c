#pragma once

#include <optional>
#include <string_view>

/// One of the sizes that the kernel keeps of this process, such as "VmRSS:" or its high-water
/// mark "VmHWM:", in megabytes; nothing where the system does not tell it.
std::optional<double> ProcessMegabytes(std::string_view label);
/// From now on the high-water mark counts from what is resident now.
void ForgetPeakMemory();
