#pragma once

#include <filesystem>

#include "engine/base/Json.h"

/// A player of long standing: much gold, every mode open, a nearly full closet and ranked designs
/// in both ways of painting. Their pictures are written into `dataFolder`.
engine::Json RichSave(const std::filesystem::path& dataFolder);
