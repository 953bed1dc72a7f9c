/*
 * Plays clips on one worker thread, which does all the work with SDL_mixer. The public calls only
 * wrap their argument in a job and queue it; the worker takes jobs in the order posted and runs
 * them against its Mixer, which decodes a clip once, plays it on a vacant channel and later marks
 * the voice finished. The voice is shared with the caller, who can read its atomic flag meanwhile.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/error.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 24;
// The longest an idle worker waits before it looks for ended channels, so `finished` may lag the
// end of the sound by about this much.
constexpr auto kReapInterval = std::chrono::milliseconds(50);

AudioOutput* current = nullptr;

/// libasound writes each step of a failed look for a sound card to standard error, where SDL's
/// ALSA back-end leaves it; those lines go to the debug log instead.
void LogAlsaMessage(const char* file, int line, const char* function, int error, const char* format,
                    ...) {
  std::array<char, 512> text{};
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  const auto known = [](const char* given) { return given ? given : "?"; };
  LogDebug("ALSA {}:{} ({}) {}{}{}", known(file), line, known(function), text.data(),
           error ? ": " : "", error ? snd_strerror(error) : "");
}

/// SDL_mixer, as seen from the one thread that uses it.
class Mixer {
 public:
  Mixer() {
    // Set before the device is opened, since the opening is what sets libasound searching.
    snd_lib_error_set_handler(LogAlsaMessage);
    started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = started_ && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
    if (open_) {
      Mix_AllocateChannels(kChannels);
    } else {
      LogDebug("There is no sound device, so the game runs silent: {}", SDL_GetError());
    }
  }

  ~Mixer() {
    // Chunks must be freed while the mixer is still open; Mix_FreeChunk also halts a channel that
    // is playing one.
    chunks_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL frees a thread's error text by itself only in the threads that it started.
    SDL_TLSCleanup();
  }

  /// Null without a device, or when the clip is damaged.
  Mix_Chunk* Decode(const std::shared_ptr<const AudioClip>& clip) {
    if (!open_) return nullptr;
    // The entry stays even when decoding fails, so a damaged clip is logged once and later calls
    // get the stored null. The key shares ownership, so the clip lives as long as the mixer.
    auto [entry, isNew] = chunks_.try_emplace(clip, nullptr, Mix_FreeChunk);
    if (isNew) {
      const std::string& bytes = clip->Bytes();
      entry->second.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1));
      if (!entry->second) LogError("The sound {} is damaged: {}", clip->Name(), Mix_GetError());
    }
    return entry->second.get();
  }

  void Start(const std::shared_ptr<Voice>& voice) {
    Mix_Chunk* chunk = Decode(voice->clip);
    // A voice's index here is also its SDL_mixer channel number.
    const auto vacant = std::ranges::find(voices_, nullptr);
    if (!chunk || vacant == voices_.end()) {
      // A voice that cannot be played counts as finished at once, but a looping one does not,
      // because a loop has no end of its own.
      voice->finished = !voice->loop;
      return;
    }
    const int channel = int(vacant - voices_.begin());
    // Set before playing, or the sound would begin at the volume the channel's last voice left. A
    // volume of 0.5 gives 64 of 128.
    Mix_Volume(channel, int(voice->volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, chunk, voice->loop ? -1 : 0);
    *vacant = voice;
  }

  // Leaves the slot taken; the next FreeFinishedChannels finds the channel silent, marks the voice
  // finished and vacates it. A voice that holds no channel is ignored.
  void Stop(const std::shared_ptr<Voice>& voice) {
    const auto playing = std::ranges::find(voices_, voice);
    if (playing != voices_.end()) Mix_HaltChannel(int(playing - voices_.begin()));
  }

  void FreeFinishedChannels() {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (!voices_[channel] || Mix_Playing(channel)) continue;
      voices_[channel]->finished = true;
      voices_[channel] = nullptr;
    }
  }

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  bool started_ = false;
  bool open_ = false;
  std::map<std::shared_ptr<const AudioClip>, Chunk> chunks_;
  std::array<std::shared_ptr<Voice>, kChannels> voices_;
};

}  // namespace

class AudioOutput::Worker {
 public:
  using Job = std::function<void(Mixer&)>;

  void Post(Job job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    posted_.notify_one();
  }

 private:
  void Run(std::stop_token stop) {
    // Built here rather than as a member, so that it is opened, used and closed on this thread.
    Mixer mixer;
    while (!stop.stop_requested()) {
      const Job job = Next(stop);
      // Runs before the job, so that a Start can use a channel that has just ended.
      mixer.FreeFinishedChannels();
      if (job) job(mixer);
    }
  }

  /// Empty when nothing was posted for a while.
  Job Next(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    if (!posted_.wait_for(lock, stop, kReapInterval, [this] { return !jobs_.empty(); })) return {};
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
  }

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<Job> jobs_;
  /// Last, so that it is joined before the members it uses go.
  std::jthread thread_{[this](std::stop_token stop) { Run(stop); }};
};

AudioOutput::AudioOutput() : worker_(std::make_unique<Worker>()) {
  Require(current == nullptr, "there is one audio output at a time");
  current = this;
}

// The worker is joined after this, as `worker_` is destroyed; a job under way is completed first.
AudioOutput::~AudioOutput() { current = nullptr; }

AudioOutput* AudioOutput::Current() { return current; }

void AudioOutput::Prepare(std::shared_ptr<const AudioClip> clip) {
  worker_->Post([clip](Mixer& mixer) { mixer.Decode(clip); });
}

void AudioOutput::Start(std::shared_ptr<Voice> voice) {
  worker_->Post([voice](Mixer& mixer) { mixer.Start(voice); });
}

void AudioOutput::Stop(std::shared_ptr<Voice> voice) {
  worker_->Post([voice](Mixer& mixer) { mixer.Stop(voice); });
}

}  // namespace engine
