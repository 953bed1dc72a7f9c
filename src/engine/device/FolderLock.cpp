#include "engine/device/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/device/LaunchError.h"

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The folder itself is locked, so that clearing the player's files cannot take the lock away.
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    if (!error) error.assign(errno, std::generic_category());
    throw LaunchError("cannot use the data folder " + folder.string() + ": " + error.message());
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw LaunchError("already running with the data folder " + folder.string());
  }
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace engine
