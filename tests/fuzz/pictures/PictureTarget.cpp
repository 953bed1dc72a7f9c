#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/device/pictures/Pictures.h"

namespace fs = std::filesystem;
namespace gallery = engine::gallery;

namespace {

/// The side at which the game reads a picked picture, before it turns it upright and squares it.
constexpr int kGallerySide = 256;

/// Stops the run, which libFuzzer reports as a crash with this input.
void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

/// A file of this process alone, in TMPDIR or else in memory, removed from its folder at once so
/// that it goes with the process however that ends. The readers open it anew by `path`.
struct InputFile {
  int descriptor = -1;
  fs::path path;
};

const InputFile& Input() {
  static const InputFile input = [] {
    const char* folder = std::getenv("TMPDIR");
    const fs::path named = fs::path(folder && *folder ? folder : "/dev/shm") /
                           ("fabrimo-picture-" + std::to_string(getpid()));
    const int descriptor = open(named.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Require(descriptor >= 0, "cannot make the input file");
    unlink(named.c_str());
    return InputFile{descriptor, fs::path("/proc/self/fd") / std::to_string(descriptor)};
  }();
  return input;
}

}  // namespace

/// libheif 1.15 loses the 40 bytes of dav1d's packet when dav1d refuses a damaged AV1 frame, and
/// dav1d keeps no frame pointers, so the leak's stack ends inside it. No leak of the readers' own
/// is suppressed, since the project allocates nothing through dav1d.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdav1d.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const InputFile& input = Input();
  Require(ftruncate(input.descriptor, 0) == 0 &&
              pwrite(input.descriptor, data, size, 0) == ssize_t(size),
          "cannot write the input file");
  if (const auto stored = gallery::ReadPicture(input.path, kGallerySide)) {
    const engine::Bitmap shown =
        gallery::Squared(gallery::Upright(stored->picture, stored->orientation));
    Require(shown.Width() == shown.Height(), "a squared picture is not square");
  }
  return 0;
}
