#pragma once

#include <map>
#include <memory>

#include "core/registry/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
class Node;
}  // namespace engine

/// Plays the sounds and music of "Config\SoundConfig". Each belongs to a numbered channel, where it
/// replaces whatever was playing.
class SoundManager : public Singleton<SoundManager> {
 public:
  void Init() override;

  /// Does nothing while "SoundOff" is saved, or within 0.1 s of that sound's last start.
  void PlaySoundByName(std::string_view soundName, bool loop = false);
  /// Stops the sound's channel.
  void StopSound(std::string_view soundName);
  /// Saves "SoundOff" and stops every channel; the music's only with `stopBGM`.
  void StopAllSound(bool stopBGM);
  /// Flips "SoundOff" and answers with what it was.
  bool SoundChange();
  void SystemStopSound();
  void SystemRestoreSound();
  void PlayAllSound(bool play);

  /// Does nothing while "MusicOff" or "SystemMusicOff" is saved.
  void PlayBGM();
  void StopBGM();
  /// Does nothing while the music is off, nor before "SystemMusicOff" was ever saved.
  void ChangeBGM(std::string_view name);
  void SystemStopMusic();
  void SystemRestoreMusic();

  /// The channel's number; -1 for an unknown sound.
  int GetSoundLevel(std::string_view soundName) const;
  const engine::Json& GetSoundConfigByName(std::string_view soundName) const;
  /// Null until something has used the sound's channel.
  engine::AudioSource* GetAudioSourceByName(std::string_view soundName) const;
  void PlaySoundBase(std::string_view soundName, engine::AudioSource* audioSource, bool loop);
  /// Sets the sound's channel up with its clip, without starting it.
  void CreateMusicNode(std::string_view soundName, bool loop);

  /// The name of the current music.
  std::string BGM = "BGM";

 private:
  void ReadConfig(const engine::Json& table);
  void ClipArrived(const std::string& soundName, std::shared_ptr<engine::AudioClip> clip);
  engine::AudioSource* MakeChannel(std::string_view soundName);
  /// False when the clip is not loaded.
  bool PutClip(std::string_view soundName, engine::AudioSource* audioSource, bool loop);

  engine::Handle<engine::Node> node;
  std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> mSoundDic;
  /// Clips still expected.
  int count = 0;
  std::map<std::string, float> mLastPlayTimeJson;
};
