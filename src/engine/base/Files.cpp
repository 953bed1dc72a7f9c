/*
 * Reads and replaces whole files, reporting a failed system call through its return value. A
 * replacement is written to a hidden sibling, which takes the real name only once it is flushed
 * and closed without error.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace engine {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndFlush(int file, std::string_view bytes) {
  // A write may take only some of the bytes, so the rest is offered again; an interrupted one is
  // repeated unchanged.
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(file) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (error) return error;

  // In the same folder, and so on the same file system, as rename requires.
  const auto temporary = path.parent_path() / ("." + path.filename().string() + ".tmp");
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return LastError();
  error = WriteAndFlush(file, bytes);
  // Closes even after a failed write, but keeps the first error.
  if (close(file) != 0 && !error) error = LastError();
  if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
  if (error) unlink(temporary.c_str());
  return error;
}

}  // namespace engine
