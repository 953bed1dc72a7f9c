#pragma once

#include "engine/scene/Component.h"

// Labels that templates may carry; they do nothing.

class BrushGroup : public engine::Component {};

class PaintCloneMaterial : public engine::Component {};
