/*
 * Queues loads and answers them from FinishDue, which the scene runs in its Loads phase. Archives
 * and textures start decoding on a thread of their own when asked, while plain bytes and sounds
 * are read only when their turn comes. Requests finish strictly from the front of one queue, which
 * keeps the answers in order. Work aside has a second queue in the loader and shares one
 * process-wide AsideQueue, whose threads touch only that queue and the work itself.
 */
#include "engine/assets/Loader.h"

#include <algorithm>
#include <future>
#include <mutex>
#include <thread>

#include "engine/assets/Archive.h"
#include "engine/assets/AssetFolder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Of 100 requests due in one frame, 64 finish and 36 wait for the next. It also bounds a chain of
// Soon loads in which each answer asks for another.
constexpr int kMostLoadsPerFrame = 64;

/// `decode` turns the file's bytes into something that tests false when they are no `kind`.
template <class Decode>
auto ReadAs(const std::filesystem::path& file, std::string_view kind, Decode decode) {
  Loaded<std::invoke_result_t<Decode, std::string>> loaded;
  auto bytes = ReadFile(file);
  if (!bytes) {
    loaded.error = "Cannot read the file: ";
  } else if (!(loaded.value = decode(std::move(*bytes)))) {
    loaded.error = fmt::format("Not a whole {}: ", kind);
  }
  return loaded;
}

/// Work aside that waits for a free thread. The threads run on past the loader, so each holds it.
struct AsideQueue {
  // Guards both fields below; it is not held while work runs.
  std::mutex mutex;
  /// Empty once the loader that asked has gone.
  std::deque<std::weak_ptr<Loader::Work>> waiting;
  int running = 0;
};

std::shared_ptr<AsideQueue> TheAsideQueue() {
  static const auto queue = std::make_shared<AsideQueue>();
  return queue;
}

/// Runs `work`, then what waits, on a thread that nothing joins.
void RunAside(std::shared_ptr<AsideQueue> queue, std::shared_ptr<Loader::Work> work) {
  for (;;) {
    if (work) {
      work->Run();
      // This must follow Run: the release store pairs with the acquire in IsDone, so a loader that
      // sees the work done also sees its whole result.
      work->SetDone();
      // Let go before the lock is taken. If the loader has gone, this was the last owner, and the
      // result is freed here.
      work.reset();
    }
    const std::lock_guard lock(queue->mutex);
    if (queue->waiting.empty()) {
      // Counted down under the same lock that found the queue empty. Otherwise EnqueueAside could
      // still see a running thread and leave work waiting that nothing would pick up.
      --queue->running;
      return;
    }
    // Null when the loader has gone, in which case the next round skips the run and looks for
    // more.
    work = queue->waiting.front().lock();
    queue->waiting.pop_front();
  }
}

}  // namespace

Loader& Loader::Get() { return Scene::Current().Service<Loader>(); }

Loader::Loader() { Scene::Current().On(Phase::Loads).Add({this, &Loader::FinishDue}); }

void Loader::LoadBytes(std::string_view address, Answer<std::string> answer) {
  Enqueue(Pace::LaterFrame, [file = ResolveAddress(address), answer] {
    // The optional lets an empty file succeed, as it tests true even around an empty string.
    auto read = ReadAs(file, "file", [](std::string bytes) { return std::optional(bytes); });
    answer({std::move(read.value).value_or(""), read.error});
  });
}

namespace {

std::shared_future<Loaded<std::shared_ptr<Archive>>> StartReading(std::filesystem::path file) {
  // The last future of a std::async call waits for its thread when destroyed, so a loader that
  // goes waits for archives still being read, unlike for work aside.
  return std::async(std::launch::async,
                    [file] {
                      return ReadAs(file, "archive", [&](const std::string& bytes) {
                        return Archive::Decode(file.string(), bytes);
                      });
                    })
      .share();
}

}  // namespace

void Loader::ReadArchiveAhead(std::string_view address) {
  auto file = ResolveAddress(address);
  // The check comes first because emplace's arguments are evaluated in any case, and a repeated
  // call would read the file again.
  if (!ahead_.contains(file)) ahead_.emplace(file, StartReading(file));
}

void Loader::LoadArchive(std::string_view address, Answer<std::shared_ptr<Archive>> answer,
                         Pace pace) {
  // A screen's archive can take longer to unpack than a frame may last, so it starts at once.
  const auto file = ResolveAddress(address);
  const auto ahead = ahead_.find(file);
  const auto decoding = ahead == ahead_.end() ? StartReading(file) : ahead->second;
  // The result serves one load only; the next load of this archive reads the file afresh.
  if (ahead != ahead_.end()) ahead_.erase(ahead);
  // If the thread is not done by now, get blocks the frame until it is, so later requests cannot
  // overtake this one.
  Enqueue(pace, [decoding, answer] { answer(decoding.get()); });
}

void Loader::LoadTexture(std::string_view address, Answer<std::shared_ptr<Texture>> answer) {
  // A backdrop takes longer to decode than a frame may last, so it gets a head start.
  const auto file = ResolveAddress(address);
  const auto decoding = std::async(std::launch::async, [file] {
                          return ReadAs(file, "PNG image", DecodePng);
                        }).share();
  // Only the decoding runs on the other thread; the texture is created here, when FinishDue
  // reaches the request.
  Enqueue(Pace::LaterFrame, [file, decoding, answer] {
    const auto& [image, error] = decoding.get();
    if (!image) return answer({nullptr, error});
    const TexturePtr texture = Texture::Create(image->bitmap, file.stem().string());
    const auto wrap = image->notes.find("wrap");
    // The PNG's own notes choose the wrapping; without a "wrap" note the texture does not repeat.
    texture->repeat = wrap != image->notes.end() && wrap->second == "repeat";
    answer({texture});
  });
}

void Loader::LoadClip(std::string_view address, Answer<std::shared_ptr<AudioClip>> answer) {
  Enqueue(Pace::LaterFrame, [file = ResolveAddress(address), answer] {
    const auto loaded = ReadAs(file, "MP3 sound", [&](std::string bytes) {
      return AudioClip::FromMp3(file.stem().string(), std::move(bytes));
    });
    AudioOutput* output = AudioOutput::Current();
    // Done before the answer, so the receiver gets a sound that the output has already been
    // handed.
    if (output && loaded.value) output->Prepare(loaded.value);
    answer(loaded);
  });
}

bool Loader::IsWorkingAside() const {
  return std::ranges::any_of(aside_, [](const AsideRequest& r) { return !r.work->IsDone(); });
}

void Loader::Enqueue(Pace pace, std::function<void()> finish) {
  const long frame = Scene::Current().FrameCount();
  // Asked in frame 10, a LaterFrame load is due in 11 and a Soon load in 10, though it still waits
  // behind earlier requests.
  requests_.push_back({pace == Pace::Soon ? frame : frame + 1, std::move(finish)});
}

void Loader::EnqueueAside(std::shared_ptr<Work> work, std::function<void()> finish) {
  aside_.push_back({Scene::Current().FrameCount() + 1, std::move(finish), work});
  const auto queue = TheAsideQueue();
  const std::lock_guard lock(queue->mutex);
  // With every place taken, the work only waits; a thread in RunAside fetches it when its present
  // work is done.
  if (queue->running == kMostAtOnceAside) {
    queue->waiting.push_back(work);
    return;
  }
  // Counted before the thread starts and under the lock, so the limit holds at once; RunAside
  // takes it back.
  ++queue->running;
  std::thread(RunAside, queue, std::move(work)).detach();
}

void Loader::FinishDue() {
  const long frame = Scene::Current().FrameCount();
  for (int count = 0; count < kMostLoadsPerFrame; ++count) {
    if (requests_.empty() || requests_.front().firstFrame > frame) break;
    // Taken off the queue before it finishes, as the answer may ask for more loads or call IsIdle,
    // which should not count this one.
    const Request request = std::move(requests_.front());
    requests_.pop_front();
    request.finish();
  }
  // Only the front is looked at, so finished work waits behind earlier work that is still running.
  while (!aside_.empty() && aside_.front().firstFrame <= frame && aside_.front().work->IsDone()) {
    const AsideRequest request = std::move(aside_.front());
    aside_.pop_front();
    request.finish();
  }
}

}  // namespace engine
