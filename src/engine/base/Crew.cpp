#include "engine/base/Crew.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

/// How long a thread of the crew looks out for more work before it sleeps: longer than lies
/// between the pieces of one frame, far shorter than a frame.
constexpr std::chrono::microseconds kAwake(300);

/// Yields until `ready` or the moment has passed; true when `ready`.
template <class Ready>
bool AwaitBriefly(Ready ready) {
  const auto until = std::chrono::steady_clock::now() + kAwake;
  while (!ready()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::yield();
  }
  return true;
}

}  // namespace

Crew& Crew::Get() {
  static Crew crew(int(std::clamp(std::thread::hardware_concurrency(), 1u, 6u)));
  return crew;
}

Crew::Crew(int threads) {
  for (int share = 0; share + 1 < threads; ++share)
    threads_.emplace_back([this, share] { Serve(share); });
}

Crew::~Crew() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Crew::Rouse() {
  if (threads_.empty()) return;
  {
    const std::lock_guard lock(mutex_);
    ++roused_;
  }
  wake_.notify_all();
}

void Crew::Run(Piece piece) {
  if (threads_.empty()) return piece.call(piece.work, 0);
  {
    const std::lock_guard lock(mutex_);
    piece_ = piece;
    busy_.store(int(threads_.size()), std::memory_order_relaxed);
    given_.fetch_add(1, std::memory_order_release);
  }
  wake_.notify_all();
  piece.call(piece.work, Size() - 1);
  if (AwaitBriefly([&] { return busy_.load(std::memory_order_acquire) == 0; })) return;
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return busy_.load(std::memory_order_acquire) == 0; });
}

void Crew::Serve(int share) {
  unsigned done = 0, roused = 0;
  const auto given = [&] { return given_.load(std::memory_order_acquire) != done; };
  for (;;) {
    if (!AwaitBriefly(given)) {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || given() || roused_ != roused; });
      if (stopping_) return;
      roused = roused_;
      if (!given()) continue;
    }
    // The piece was written before it was counted, and stays until every thread is done with it.
    ++done;
    piece_.call(piece_.work, share);
    if (busy_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      const std::lock_guard lock(mutex_);
      done_.notify_one();
    }
  }
}

}  // namespace engine
