#include "engine/device/Memory.h"

#include <fmt/core.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>

// jemalloc's, when it is linked; under the sanitizers the C library's allocator stands in.
extern "C" int mallctl(const char* name, void* old, size_t* oldSize, void* value, size_t size)
    __attribute__((weak));

namespace engine {

void WarmHeap(size_t bytes) {
  // Without jemalloc the freed block may go straight back to the system.
  if (!mallctl) return;
  auto* block = static_cast<volatile char*>(std::malloc(bytes));
  if (!block) return;
  for (size_t page = 0; page < bytes; page += 4096) block[page] = 0;
  std::free(const_cast<char*>(block));
}

void UseScratchHeap() {
  if (!mallctl) return;
  static const std::optional<unsigned> scratch = []() -> std::optional<unsigned> {
    unsigned arena = 0;
    size_t size = sizeof arena;
    if (mallctl("arenas.create", &arena, &size, nullptr, 0)) return std::nullopt;
    ssize_t none = 0;
    for (const char* decay : {"dirty_decay_ms", "muzzy_decay_ms"}) {
      const std::string name = fmt::format("arena.{}.{}", arena, decay);
      mallctl(name.c_str(), nullptr, nullptr, &none, sizeof none);
    }
    return arena;
  }();
  if (!scratch) return;
  unsigned arena = *scratch;
  mallctl("thread.arena", nullptr, nullptr, &arena, sizeof arena);
}

void ReturnFreeMemory() {
  // 4096 names every arena.
  if (mallctl) mallctl("arena.4096.purge", nullptr, nullptr, nullptr, 0);
}

}  // namespace engine
