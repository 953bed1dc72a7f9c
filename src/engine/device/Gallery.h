#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/assets/Loader.h"
#include "engine/base/Bitmap.h"
#include "engine/render/Resources.h"

// The device's pictures. On a desktop an album is a folder under the user's Pictures.
namespace engine::gallery {

/// Writes `name`.png into `album`, numbered when the name is taken. Nothing when it failed.
std::optional<std::filesystem::path> Save(const Bitmap& picture, std::string_view album,
                                          std::string_view name);

using PickAnswer = std::function<void(std::optional<std::filesystem::path>)>;

/// Lets the player choose a picture while frames go on. `answer` runs in a later frame, with
/// nothing when the player cancelled. Ignored while `IsPicking`.
void Pick(PickAnswer answer);
bool IsPicking();
/// Makes `file` the answer of the next `Pick` on an unattended device, which otherwise cancels.
void SetNextPick(std::filesystem::path file);
/// Delivers the answer of a finished pick; the application calls it every frame.
void Poll();
/// Closes the picker without an answer.
void CancelPick();

/// Reads a PNG, JPEG, WebP, GIF (its first frame), BMP, HEIC or AVIF file on another core, reduced
/// so that no side exceeds `maxSide`, and answers through the scene's loader. The picture is
/// reduced as it is read, and the memory that reading takes goes back to the system at once. It
/// stands as the file's orientation says, whole, in the middle of a square texture whose side is
/// its longer side, the rest transparent. Null, without a log line, when the file is no picture,
/// is damaged, or would take absurd work or memory to read. Nothing else waits for it.
void Load(const std::filesystem::path& file, Loader::Answer<TexturePtr> answer, int maxSide = 1024);

}  // namespace engine::gallery
