/*
 * Accepts a buffer as a sound when it opens with eleven set bits, the MPEG frame sync, or an ID3
 * tag.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromMp3(std::string name, std::string bytes) {
  const bool beginsWithFrame =
      bytes.size() > 4 && uint8_t(bytes[0]) == 0xFF && (uint8_t(bytes[1]) & 0xE0) == 0xE0;
  if (!beginsWithFrame && !bytes.starts_with("ID3")) return nullptr;
  return std::make_shared<AudioClip>(std::move(name), std::move(bytes));
}

}  // namespace engine
