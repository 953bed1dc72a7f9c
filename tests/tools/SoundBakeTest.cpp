/*
 * Bakes short scores to MP3, decodes them with SDL_mixer and measures the samples. The fixture
 * opens the mixer on a dummy device before each test, and its helpers bake one score, pull out the
 * left channel and compute the peak. The last test applies the same measurements to the sounds
 * already baked for the game.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

#include <cmath>

#include "baker/sounds/Sounds.h"
#include "baker/sounds/Synthesiser.h"
#include "support/Paths.h"

namespace baker {
namespace {

/// Listens through the decoder that the game uses.
class SoundBake : public testing::Test {
 protected:
  void SetUp() override {
    // Must come before the device is opened, so that the tests run on a machine without sound
    // hardware.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Chunks are converted to the format opened here. LeftChannel relies on it being float with
    // two channels.
    ASSERT_EQ(Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, 2, 512), 0) << Mix_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_Quit();
  }

  static std::vector<float> LeftChannel(const Path& file) {
    // The argument 1 makes the mixer close the file itself, and the deleter frees the chunk on
    // each way out, the throw included.
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
        Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1), Mix_FreeChunk);
    if (!chunk) throw ContentError(file, Mix_GetError());
    // alen counts bytes and a stereo frame is two floats, thus 8 bytes. Samples alternate left and
    // right, so the left one of frame i is at 2 * i.
    std::vector<float> left(chunk->alen / (2 * sizeof(float)));
    for (size_t i = 0; i < left.size(); ++i) left[i] = reinterpret_cast<float*>(chunk->abuf)[2 * i];
    return left;
  }

  // Decibels relative to full scale, from the larger swing to either side: a peak of 0.5 gives
  // about -6. The samples must not be empty.
  static float PeakDb(std::span<const float> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return 20 * std::log10(std::max(-low, high));
  }

  std::vector<float> Bake(const std::string& score) {
    folder.Write("sounds/instruments/Instruments.yaml",
                 "sine: {attack: 0.01, release: 0.3, partials: [{ratio: 1, level: 1, decay: 9}]}");
    folder.Write("sounds/Tune.yaml", score);
    const Folders folders{folder.Path(), folder / "build"};
    BakeSounds(folders);
    return LeftChannel(folders.Assets() / "Sources/Sound/Tune.mp3");
  }

  TempFolder folder;
};

TEST_F(SoundBake, ALoopKeepsItsPitchLevelAndLengthAndRingsOverItsSeam) {
  const std::vector<float> sound = Bake(R"(
{tempo: 120, beats: 4, loop: true, peak: -6,
 tracks: [{instrument: sine, step: 1, notes: ". . | Bb3 -"}]})");
  // Four beats at 120 a minute last two seconds. The length must match exactly, since padding from
  // the MP3 would be heard as a gap in the loop.
  ASSERT_EQ(sound.size(), 2 * kSampleRate);
  EXPECT_NEAR(PeakDb(sound), -6, 0.3);
  int cycles = 0;
  // The second half holds the note. Each rise through zero is one cycle, and one second of Bb3 has
  // about 233.
  for (size_t i = kSampleRate; i + 1 < sound.size(); ++i)
    cycles += sound[i] < 0 && sound[i + 1] >= 0;
  EXPECT_NEAR(cycles, 233, 2);
  // The score opens with rests, so what sounds in the first 200 samples is the note's release
  // carried from the end to the start.
  EXPECT_GT(PeakDb(std::span(sound).first(200)), -9);
  EXPECT_NEAR(sound.front(), sound.back(), 0.03);
}

TEST_F(SoundBake, AMistakeInAScoreIsRefused) {
  // The second case fails by length: one note of one beat, played three times, needs three beats
  // where the score has two.
  for (const auto& [track, problem] : std::map<std::string, std::string>{
           {"instrument: sine, step: 1, notes: H4", "H4 is not a pitch"},
           {"instrument: sine, step: 1, notes: A4, repeat: 3", "past the score's end"},
           {"instrument: sine, step: 0, notes: A4", "step must be above zero"},
           {"instrument: harp, step: 1, notes: A4", "no such instrument"}}) {
    EXPECT_THAT([&] { Bake("{beats: 2, peak: -6, tracks: [{" + track + "}]}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem)));
  }
}

TEST_F(SoundBake, EverySoundOfTheGameIsAudibleUnclippedAndEndsWithoutAClick) {
  for (const auto& [name, row] :
       Yaml::Load(SourceFolder() / "content/tables/SoundConfig.yaml").Members()) {
    SCOPED_TRACE(name);
    // The second item of a row is the file's name.
    const auto sound =
        LeftChannel(BakedAssets() / "Sources/Sound" / row.Items()[1].As<std::string>());
    // The bounds are in decibels: above -24 counts as audible, and staying below -3 keeps the
    // peaks clear of full scale.
    EXPECT_THAT(PeakDb(sound), testing::AllOf(testing::Gt(-24), testing::Lt(-3)));
    EXPECT_NEAR(sound.front(), sound.back(), 0.02);
  }
}

}  // namespace
}  // namespace baker
