#include "engine/device/Memory.h"

#include <cstddef>

// jemalloc's, when it is linked; under the sanitizers the C library's allocator stands in.
extern "C" int mallctl(const char* name, void* old, size_t* oldSize, void* value, size_t size)
    __attribute__((weak));

namespace engine {

void ReturnFreeMemory() {
  // 4096 names every arena.
  if (mallctl) mallctl("arena.4096.purge", nullptr, nullptr, nullptr, 0);
}

}  // namespace engine
