#pragma once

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

  bool IsIdle() const { return requests_.empty(); }

 private:
  struct Request {
    long firstFrame;
    std::function<void()> finish;
  };

  void Enqueue(Pace pace, std::function<void()> finish);
  void FinishDue();

  std::deque<Request> requests_;
  std::map<std::filesystem::path, std::shared_future<Loaded<std::shared_ptr<Archive>>>> ahead_;
};

}  // namespace engine
