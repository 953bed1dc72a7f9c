/*
 * Opens a file with xdg-open or, on an unattended device, only leaves a copy in the shared folder.
 * SharePicture writes its PNG there first and then takes the same way through ShareFile.
 */
#include "engine/device/Share.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Png.h"
#include "engine/device/Device.h"
#include "engine/device/Process.h"

namespace engine {
namespace {

// Drops the folders, so files of the same name from different places share one copy.
std::filesystem::path SharedCopyOf(const std::filesystem::path& file) {
  return DataFolder() / "shared" / file.filename();
}

bool Write(const std::filesystem::path& file, std::string_view bytes) {
  const std::error_code error = ReplaceFile(file, bytes);
  if (error) LogError("Cannot write {}: {}", file.string(), error.message());
  return !error;
}

}  // namespace

bool SharePicture(const Bitmap& picture, std::string_view fileName) {
  const std::filesystem::path file = SharedCopyOf(fileName);
  return !picture.Empty() && Write(file, EncodePng(picture)) && ShareFile(file);
}

bool ShareFile(const std::filesystem::path& file) {
  const auto bytes = ReadFile(file);
  if (!bytes) return false;
  // What SharePicture wrote already is the shared copy and is not written twice.
  if (Device().unattended) return file == SharedCopyOf(file) || Write(SharedCopyOf(file), *bytes);
  // An absolute path cannot be taken for an option.
  const bool opened = Process::Launch({"xdg-open", std::filesystem::absolute(file)});
  if (!opened) LogWarning("Cannot start xdg-open to share {}", file.string());
  return opened;
}

}  // namespace engine
