/*
 * Each Play makes a fresh Voice, hands it to the output and keeps it, to stop it or to ask whether
 * it has ended.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Fields.h"

namespace engine {

void AudioSource::Play() {
  Stop();
  if (!Clip || !IsRunning()) return;
  voice_ = std::make_shared<Voice>();
  voice_->clip = Clip;
  voice_->loop = Loop;
  voice_->volume = Volume;
  // The voice is kept even without an output, so IsPlaying then holds until Stop.
  if (AudioOutput* output = AudioOutput::Current()) output->Start(voice_);
}

void AudioSource::Stop() {
  AudioOutput* output = AudioOutput::Current();
  if (output && voice_) output->Stop(voice_);
  voice_ = nullptr;
}

bool AudioSource::IsPlaying() const { return voice_ && !voice_->finished; }

void AudioSource::Describe(Fields& fields) { fields.Add("Loop", Loop).Add("Volume", Volume); }

}  // namespace engine
