/*
 * Reads the kernel's own memory figures for this process from the proc filesystem, and resets the
 * peak it records.
 */
#include "support/ProcessMemory.h"

#include <fstream>
#include <string>

std::optional<double> ProcessMegabytes(std::string_view label) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == label && status >> kilobytes) return kilobytes / 1024;
  }
  return std::nullopt;
}

void ForgetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }
