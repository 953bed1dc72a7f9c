#pragma once

#include <string_view>

#include "engine/render/Resources.h"

// The images that ship inside the application, by bare name: "Star" is Resources/Images/Star.png
// in the asset folder. A lookup reads only the file's header, and gives the same object for as long
// as anything holds it.
namespace engine {

/// Null, without a log line, when there is no such image; a broken file is logged.
SpritePtr FindSprite(std::string_view name);
TexturePtr FindTexture(std::string_view name);

}  // namespace engine
