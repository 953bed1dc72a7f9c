#pragma once

#include <memory>
#include <string_view>

// The resources under "Resources" in the asset folder, which load at once. A name is a path from
// there without its extension, such as "Setting/GameSetting".
namespace engine {

class AudioClip;
class Fields;

/// Sets the declared fields that the JSON resource names. False when there is no such resource; one
/// that is faulty is logged and may have set some fields.
bool ReadBuiltInFields(std::string_view name, const Fields& fields);

/// Null when it is missing or no MP3.
std::shared_ptr<AudioClip> LoadBuiltInClip(std::string_view name);

}  // namespace engine
