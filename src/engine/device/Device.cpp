#include "engine/device/Device.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr float kBuzzStrength = 0.6f;
constexpr int kBuzzMilliseconds = 40;

DeviceProfile current;

/// The device's vibrator, or null when it has none. It stays open.
SDL_Haptic* OpenVibrator() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
  SDL_Haptic* haptic = SDL_HapticOpen(0);
  return haptic && SDL_HapticRumbleInit(haptic) == 0 ? haptic : nullptr;
}

}  // namespace

const DeviceProfile& Device() { return current; }

void SetDevice(DeviceProfile profile) { current = std::move(profile); }

void Vibrate() {
  if (current.unattended) return;
  static SDL_Haptic* const vibrator = OpenVibrator();
  if (vibrator) SDL_HapticRumblePlay(vibrator, kBuzzStrength, kBuzzMilliseconds);
}

}  // namespace engine
