#pragma once

#include "engine/base/Callback.h"

namespace engine {
class Node;
}

/// Receives a scene object that was asked for.
using NodeCallback = engine::Callback<engine::Node*>;
