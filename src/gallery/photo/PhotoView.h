#pragma once

#include "engine/render/Resources.h"

// Every slot, button and cell that shows a photo does so in its child "Node/RawImage".
namespace engine {
class Node;
class RawImage;
}  // namespace engine

engine::RawImage& PhotoImage(const engine::Node& holder);

/// Shows `photo` at its own proportions and the image's present width; null shows nothing.
void ShowPhoto(const engine::Node& holder, engine::TexturePtr photo);
