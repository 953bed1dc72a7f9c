#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Json.h"

/// What a table's root must be. A table of another shape counts as missing.
enum class TableShape {
  Object,
  /// An object whose member "all" is a list of objects.
  Rows,
  /// A list of objects.
  List,
};

/// Receives a table's root.
using TableCallback = engine::Callback<const engine::Json&>;
