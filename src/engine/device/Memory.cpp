#include "engine/device/Memory.h"

#include <cstddef>
#include <cstdlib>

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

void ReturnFreeMemory() {
  // 4096 names every arena.
  if (mallctl) mallctl("arena.4096.purge", nullptr, nullptr, nullptr, 0);
}

}  // namespace engine
