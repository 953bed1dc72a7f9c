#pragma once

#include <atomic>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"

namespace engine {

class Archive;
class AudioClip;
class Texture;

/// The answer to a load: the value, or an empty one and what went wrong. The loader logs nothing.
template <class T>
struct Loaded {
  T value{};
  /// Empty on success; otherwise a phrase that ends in ": ", ready for the address to follow.
  std::string error;
};

/// When a load may answer.
enum class Pace {
  LaterFrame,
  /// In this frame already when it can, so that a long chain of loads takes few frames.
  Soon,
};

/// Loads files by address (see ResolveAddress). A load never answers inside the call that asked,
/// and loads answer in the order asked; work aside (see LoadAside) keeps an order of its own.
/// Nothing is cached.
class Loader : public Tracked {
 public:
  template <class T>
  using Answer = Callback<const Loaded<T>&>;

  /// The current scene's.
  static Loader& Get();
  Loader();

  void LoadBytes(std::string_view address, Answer<std::string> answer);
  void LoadArchive(std::string_view address, Answer<std::shared_ptr<Archive>> answer,
                   Pace pace = Pace::LaterFrame);
  /// Starts reading and unpacking an archive that will be asked for soon; the next LoadArchive of
  /// it takes the result.
  void ReadArchiveAhead(std::string_view address);
  /// A PNG file; the texture is named after it, without the extension.
  void LoadTexture(std::string_view address, Answer<std::shared_ptr<Texture>> answer);
  /// An MP3 file.
  void LoadClip(std::string_view address, Answer<std::shared_ptr<AudioClip>> answer);

  /// Runs `work` on another core, for work of unknown length such as a picture that the player
  /// picked. It answers in a later frame once `work` is done, after the work aside asked before it;
  /// frames and every other load go on meanwhile. At most `kMostAtOnceAside` such works run at
  /// once, and the others wait their turn. A loader that goes, with its scene or at the exit, waits
  /// for none of them: what runs finishes unseen, and what waits never starts. So `work` must touch
  /// nothing but what it holds itself.
  template <class T>
  void LoadAside(std::function<Loaded<T>()> work, Answer<T> answer);
  /// One at a time, as a picture's decoding may take 100 MB beside the game's own memory.
  static constexpr int kMostAtOnceAside = 1;

  bool IsIdle() const { return requests_.empty() && aside_.empty(); }
  /// Whether some load waits for work on another core that is not done yet.
  bool IsWorkingAside() const;

  /// Work for another core, shared between the loader and the thread that runs it.
  class Work {
   public:
    virtual ~Work() = default;
    virtual void Run() = 0;
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    void SetDone() { done_.store(true, std::memory_order_release); }

   private:
    std::atomic<bool> done_ = false;
  };

 private:
  struct Request {
    long firstFrame;
    std::function<void()> finish;
  };
  struct AsideRequest {
    long firstFrame;
    std::function<void()> finish;
    std::shared_ptr<const Work> work;
  };

  void Enqueue(Pace pace, std::function<void()> finish);
  void EnqueueAside(std::shared_ptr<Work> work, std::function<void()> finish);
  void FinishDue();

  std::deque<Request> requests_;
  std::deque<AsideRequest> aside_;
  std::map<std::filesystem::path, std::shared_future<Loaded<std::shared_ptr<Archive>>>> ahead_;
};

template <class T>
void Loader::LoadAside(std::function<Loaded<T>()> work, Answer<T> answer) {
  class Typed : public Work {
   public:
    explicit Typed(std::function<Loaded<T>()> work) : work_(std::move(work)) {}
    void Run() override {
      try {
        result = work_();
      } catch (const std::exception&) {
        result = {{}, "Failed while reading: "};
      }
      work_ = nullptr;
    }
    Loaded<T> result;

   private:
    std::function<Loaded<T>()> work_;
  };
  auto typed = std::make_shared<Typed>(std::move(work));
  EnqueueAside(typed, [typed, answer] { answer(typed->result); });
}

}  // namespace engine
