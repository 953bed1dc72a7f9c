/*
 * Reads resources under the asset folder straight away in the calling thread, without the Loader.
 */
#include "engine/assets/BuiltIn.h"

#include "engine/assets/AssetFolder.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Files.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

std::filesystem::path FileOf(std::string_view name, std::string_view extension) {
  return ResolveAddress(fmt::format("Resources/{}{}", name, extension));
}

}  // namespace

bool ReadBuiltInFields(std::string_view name, const Fields& fields) {
  const auto file = FileOf(name, ".json");
  const auto text = ReadFile(file);
  if (!text) return false;
  try {
    // A fault in the syntax or in a field ends in the log, and the result is still true, since it
    // only tells whether the file could be read.
    fields.Read(Json::parse(*text));
  } catch (const FieldError& error) {
    LogError("{}: {}", file.string(), error.what());
  } catch (const Json::exception& error) {
    LogError("{}: {}", file.string(), error.what());
  }
  return true;
}

std::shared_ptr<AudioClip> LoadBuiltInClip(std::string_view name) {
  const auto file = FileOf(name, ".mp3");
  // A file that cannot be read goes on as empty bytes, so both failures take the one path through
  // FromMp3.
  return AudioClip::FromMp3(file.stem().string(), ReadFile(file).value_or(""));
}

}  // namespace engine
