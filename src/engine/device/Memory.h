#pragma once

#include <cstddef>

namespace engine {

/// Gives the pages that the heap keeps for reuse back to the system. During play freed pages are
/// kept for steady frames (see `malloc_conf`), so over many levels the high-water mark of every
/// level would stay resident; call this where the player lingers, such as on a menu. It takes a
/// few milliseconds, and the pages that the next large pictures take are faulted in again.
void ReturnFreeMemory();
/// Takes `bytes` from the system and frees them again, so that the heap keeps them for the first
/// pictures and meshes, which then cost no page faults in the middle of play.
void WarmHeap(size_t bytes);
/// From now on the calling thread takes its memory from a heap that gives freed pages back to the
/// system at once, for brief work with large buffers on another core, such as decoding a picture.
/// What it took may be freed on any thread.
void UseScratchHeap();

}  // namespace engine
