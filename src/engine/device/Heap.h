#pragma once

namespace engine {

/// Sets the process's heap up for steady frames. Pictures of several megabytes come and go in the
/// middle of play, and taking fresh pages from the system for one can cost more than decoding it;
/// so freed memory is kept for the next, and new memory comes in huge pages where there are any.
/// Only the first call does anything.
void PrepareHeap();

}  // namespace engine
