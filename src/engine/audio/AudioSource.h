#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
struct Voice;

/// Plays one clip at a time, and falls silent when disabled. Changes to the fields take effect at
/// the next Play.
class AudioSource : public Component {
 public:
  /// From the beginning, cutting off what it was playing. Without a clip it only stops.
  void Play();
  void Stop();
  /// Without an audio output nothing ends by itself.
  bool IsPlaying() const;

  void Describe(Fields& fields) override;

  std::shared_ptr<AudioClip> Clip;
  bool Loop = false;
  /// From 0 to 1.
  float Volume = 1;

 private:
  void OnDisable() override { Stop(); }

  std::shared_ptr<Voice> voice_;
};

}  // namespace engine
