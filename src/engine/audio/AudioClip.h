#pragma once

#include <memory>
#include <string>

namespace engine {

/// A sound, kept as MP3; the audio output decodes it off the main thread.
class AudioClip {
 public:
  /// Null when `bytes` do not begin like an MP3 file.
  static std::shared_ptr<AudioClip> FromMp3(std::string name, std::string bytes);

  AudioClip(std::string name, std::string bytes)
      : name_(std::move(name)), bytes_(std::move(bytes)) {}

  const std::string& Name() const { return name_; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string name_;
  std::string bytes_;
};

}  // namespace engine
