#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that each take a share of one piece of work at a time, with the calling thread as
/// one of them. Between pieces that come in quick succession, as a stroke's dabs do, its threads
/// stay awake for a moment rather than sleep.
class Crew {
 public:
  /// The engine's: one thread for each core, up to six, the caller's among them. That leaves the
  /// others of an eight-core phone to the renderer and the system.
  static Crew& Get();

  /// `threads` counts the caller's, so one is a crew of the caller alone.
  explicit Crew(int threads);
  ~Crew();
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;

  int Size() const { return int(threads_.size()) + 1; }

  /// Wakes the threads for work that is about to come, since a sleeping thread may take as long to
  /// wake as a small piece takes.
  void Rouse();

  /// Calls `work(share)` once for each share from 0 to `Size() - 1`, the last on this thread, and
  /// returns when every call has. Calls on different shares run at the same time. Only one thread
  /// may give the crew work, and `work` may not give it more.
  template <class Work>
  void Share(const Work& work) {
    Run({&work, [](const void* work, int share) { (*static_cast<const Work*>(work))(share); }});
  }

 private:
  struct Piece {
    const void* work = nullptr;
    void (*call)(const void* work, int share) = nullptr;
  };

  void Run(Piece piece);
  void Serve(int share);

  /// Besides the caller's.
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  Piece piece_;
  /// Counts the pieces given, so that a thread tells a new one from the one it did.
  std::atomic<unsigned> given_{0};
  /// Threads still at the current piece.
  std::atomic<int> busy_{0};
  /// Counts the calls of `Rouse`.
  unsigned roused_ = 0;
  bool stopping_ = false;
};

}  // namespace engine
