#include "engine/device/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace engine {

void PrepareHeap() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  static bool prepared = false;
  if (std::exchange(prepared, true)) return;
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, -1);

  // Only addresses: a page becomes resident when it is first used. The advice outlives the block.
  constexpr size_t kReach = size_t(320) << 20;
  void* block = std::aligned_alloc(getpagesize(), kReach);
  if (block) madvise(block, kReach, MADV_HUGEPAGE);
  std::free(block);
#endif
}

}  // namespace engine
