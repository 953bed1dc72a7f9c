#pragma once

#include "core/registry/Singleton.h"

/// Holds a place among the managers only: each ObjectActionComponent drives itself.
class ObjectActionManager : public Singleton<ObjectActionManager> {};
