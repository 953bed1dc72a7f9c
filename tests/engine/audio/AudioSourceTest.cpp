/*
 * Plays a short clip once and in a loop, with SDL's dummy driver and with a driver that does not
 * exist, to show that playback ends by time either way.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Eight silent frames of 44.1 kHz at 128 kbit/s.
std::shared_ptr<AudioClip> Silence() {
  std::string frame = "\xFF\xFB\x90\x64", bytes;
  // The rest of the frame is zeros. A frame takes 144 * 128000 / 44100 = 417 whole bytes, and
  // eight frames of 1152 samples last about 0.2 seconds.
  frame.resize(417);
  for (int i = 0; i < 8; ++i) bytes += frame;
  return AudioClip::FromMp3("Silence", bytes);
}

TEST(AudioSourceTest, OnlyALoopPlaysOnWithOrWithoutADevice) {
  for (const char* driver : {"dummy", "no such driver"}) {
    SCOPED_TRACE(driver);
    // Set before AudioOutput is built, as SDL reads the variable when its audio starts.
    setenv("SDL_AUDIODRIVER", driver, 1);
    AudioOutput output;
    Scene scene;
    Node* node = Node::Create("Sound");
    AudioSource* music = node->Add<AudioSource>();
    AudioSource* effect = node->Add<AudioSource>();
    music->Clip = effect->Clip = Silence();
    music->Loop = true;
    music->Play();
    effect->Play();
    for (int i = 0; i < 2000 && effect->IsPlaying(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    node->SetActive(false);
    EXPECT_FALSE(music->IsPlaying());
  }
}

}  // namespace
}  // namespace engine
