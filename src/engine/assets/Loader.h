#pragma once

#include <chrono>
#include <deque>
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
/// and loads answer in the order asked. Nothing is cached.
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

  /// Runs `work` on another core. It answers in a later frame once `work` is done, so frames go on
  /// meanwhile and the loads asked after it wait for it. `work` must touch nothing that the main
  /// thread uses.
  template <class T>
  void LoadAside(std::function<Loaded<T>()> work, Answer<T> answer);

  bool IsIdle() const { return requests_.empty(); }
  /// Whether some load waits for work on another core that is not done yet.
  bool IsWorkingAside() const;

 private:
  struct Request {
    long firstFrame;
    std::function<void()> finish;
    /// Empty when the request may finish as soon as it is due.
    std::function<bool()> ready;
  };

  void Enqueue(Pace pace, std::function<void()> finish, std::function<bool()> ready = {});
  void FinishDue();

  std::deque<Request> requests_;
  std::map<std::filesystem::path, std::shared_future<Loaded<std::shared_ptr<Archive>>>> ahead_;
};

template <class T>
void Loader::LoadAside(std::function<Loaded<T>()> work, Answer<T> answer) {
  const auto result = std::async(std::launch::async, std::move(work)).share();
  Enqueue(
      Pace::LaterFrame, [result, answer] { answer(result.get()); },
      [result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
}

}  // namespace engine
