#pragma once

#include <atomic>
#include <memory>

namespace engine {

class AudioClip;

/// One playing of a clip.
struct Voice {
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  float volume = 1;
  /// Set once the device has played it to its end.
  std::atomic<bool> finished = false;
};

/// The sound device. While one exists, audio sources play through it; without one, or when the
/// machine has no device, they are silent. Opening the device and decoding happen on a thread of
/// its own, so no call here waits. Make it after SDL's other subsystems and destroy it before them.
class AudioOutput {
 public:
  AudioOutput();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  /// Null when there is none.
  static AudioOutput* Current();

  /// Decodes the clip ahead of its first playing.
  void Prepare(std::shared_ptr<const AudioClip> clip);
  void Start(std::shared_ptr<Voice> voice);
  void Stop(std::shared_ptr<Voice> voice);

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
