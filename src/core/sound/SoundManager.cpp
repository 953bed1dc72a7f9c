/*
 * Turns the sound table into clips and plays them on numbered channels, which are child nodes of
 * one "SoundManager" node. ReadConfig requests the clips, ClipArrived stores them and starts the
 * music, and playing then looks a clip up by name and puts it on its channel. Saved switches are
 * read at each start, not by the sources, so setting one silences nothing that already plays; the
 * methods that must do so stop the sources themselves.
 */
#include "core/sound/SoundManager.h"

#include "core/assets/ResourceManager.h"
#include "core/assets/ResourceURL.h"
#include "core/config/ConfigManager.h"
#include "core/helpers/NodeHelper.h"
#include "core/storage/RoleData.h"
#include "core/timers/TimerManager.h"
#include "engine/assets/BuiltIn.h"
#include "engine/audio/AudioSource.h"

using engine::AudioSource;
using engine::Json;

namespace {

constexpr std::string_view kSoundOff = "SoundOff";
constexpr std::string_view kMusicOff = "MusicOff";
constexpr std::string_view kSystemSoundOff = "SystemSoundOff";
constexpr std::string_view kSystemMusicOff = "SystemMusicOff";

/// A tenth of a second, less what the clock may lose to rounding.
constexpr float kShortestRepeat = 0.099f;

bool Saved(std::string_view key, bool absent = false) {
  return SC::GetC<RoleData>()->GetRoleData(key, absent);
}

void Save(std::string_view key, bool value) { SC::GetC<RoleData>()->SetRoleData(key, value); }

}  // namespace

void SoundManager::Init() {
  SC::GetC<ConfigManager>()->AddLoadArray("Config\\SoundConfig", {this, &SoundManager::ReadConfig});
  node = NodeHelper::GetOrCreateChild(NodeHelper::GetOrCreateObj("Canvas"), "SoundManager");
}

void SoundManager::ReadConfig(const Json& table) {
  config = table;
  engine::LogDebug("{}", config.dump());
  // Set before the loop, because a built-in clip calls ClipArrived within it. All entries count,
  // even those the loop skips.
  count = static_cast<int>(config.size());
  for (const auto& [name, row] : config.items()) {
    if (!row.is_array() || row.size() < 2 || !row[1].is_string()) continue;
    const std::string file = row[1];
    // A row is [channel, file], loaded through ResourceManager, or has a third element that marks
    // a built-in clip. The third element's value is not read, and a longer row loads nothing.
    if (row.size() == 2) {
      SC::GetC<ResourceManager>()->LoadClip(
          ResourceURL::SoundURL(file),
          {this, std::bind_front(&SoundManager::ClipArrived, this, name)});
    } else if (row.size() == 3) {
      ClipArrived(name, engine::LoadBuiltInClip("Sound/" + file));
    }
  }
}

void SoundManager::ClipArrived(const std::string& soundName,
                               std::shared_ptr<engine::AudioClip> clip) {
  if (!clip) return;
  mSoundDic[soundName] = std::move(clip);
  // With five entries the fourth clip brings `count` to 1 and starts the music; the fifth repeats
  // these steps. If the music's own clip comes last, the fourth finds nothing to play and the
  // fifth starts it. PlayBGM leaves a playing source alone.
  if (--count > 1) return;
  CreateMusicNode(BGM, true);
  SystemRestoreMusic();
}

void SoundManager::PlaySoundByName(std::string_view soundName, bool loop) {
  if (Saved(kSoundOff) || GetSoundLevel(soundName) < 0) return;
  const float now = SC::GetC<TimerManager>()->GetTimeNow();
  const auto [last, first] = mLastPlayTimeJson.emplace(soundName, now);
  // A refused call does not move the stored time, so calls at 0, 0.05 and 0.10 s play at 0 and
  // 0.10 instead of putting each other off for ever.
  if (!first && now - last->second < kShortestRepeat) return;
  last->second = now;
  PlaySoundBase(soundName, MakeChannel(soundName), loop);
}

void SoundManager::StopSound(std::string_view soundName) {
  if (AudioSource* source = GetAudioSourceByName(soundName)) source->Stop();
}

void SoundManager::StopAllSound(bool stopBGM) {
  Save(kSoundOff, true);
  // With `stopBGM` this is null, which equals no source, so the loop stops them all.
  const AudioSource* spared = stopBGM ? nullptr : GetAudioSourceByName(BGM);
  for (AudioSource* source : node->GetAllInChildren<AudioSource>()) {
    if (source != spared) source->Stop();
  }
}

bool SoundManager::SoundChange() {
  const bool wasOff = Saved(kSoundOff);
  Save(kSoundOff, !wasOff);
  // The old "off" is also the new "on": true means that sounds may play from now on.
  return wasOff;
}

void SoundManager::SystemStopSound() {
  Save(kSystemSoundOff, true);
  // This stops the music's channel as well.
  PlayAllSound(false);
}

void SoundManager::SystemRestoreSound() { Save(kSystemSoundOff, false); }

void SoundManager::PlayAllSound(bool play) {
  for (AudioSource* source : node->GetAllInChildren<AudioSource>()) {
    play ? source->Play() : source->Stop();
  }
}

void SoundManager::PlayBGM() {
  if (Saved(kSystemMusicOff) || Saved(kMusicOff)) return;
  AudioSource* source = GetAudioSourceByName(BGM);
  // Only an existing channel is used, and whatever plays on it is not interrupted.
  if (source && !source->IsPlaying()) PlaySoundBase(BGM, source, true);
}

void SoundManager::StopBGM() { StopSound(BGM); }

void SoundManager::ChangeBGM(std::string_view name) {
  if (Saved(kSystemMusicOff, true) || Saved(kMusicOff) || name == BGM) return;
  // Must come before the new name is set, since StopBGM finds the channel through `BGM`; otherwise
  // the old music would play on when the two channels differ.
  StopBGM();
  BGM = name;
  PlayBGM();
}

void SoundManager::SystemStopMusic() {
  Save(kSystemMusicOff, true);
  StopBGM();
}

void SoundManager::SystemRestoreMusic() {
  Save(kSystemMusicOff, false);
  PlayBGM();
}

int SoundManager::GetSoundLevel(std::string_view soundName) const {
  const Json& row = GetSoundConfigByName(soundName);
  return row.is_array() && !row.empty() ? JsonAs<int>(row[0]).value_or(-1) : -1;
}

const Json& SoundManager::GetSoundConfigByName(std::string_view soundName) const {
  return MemberOf(config, soundName);
}

AudioSource* SoundManager::GetAudioSourceByName(std::string_view soundName) const {
  // The node's name is the number: sounds of level 2 share the child "2", so stopping one stops
  // whichever of them is playing.
  return node->Find<AudioSource>(std::to_string(GetSoundLevel(soundName)));
}

void SoundManager::PlaySoundBase(std::string_view soundName, AudioSource* audioSource, bool loop) {
  if (PutClip(soundName, audioSource, loop)) audioSource->Play();
}

void SoundManager::CreateMusicNode(std::string_view soundName, bool loop) {
  if (GetSoundLevel(soundName) >= 0) PutClip(soundName, MakeChannel(soundName), loop);
}

// Callers check first that the level is not negative. Otherwise a node "-1" would appear, and
// GetAudioSourceByName would find it for every unknown sound.
AudioSource* SoundManager::MakeChannel(std::string_view soundName) {
  return NodeHelper::GetOrCreateChild(node, std::to_string(GetSoundLevel(soundName)))
      ->GetOrAdd<AudioSource>();
}

bool SoundManager::PutClip(std::string_view soundName, AudioSource* audioSource, bool loop) {
  const auto clip = mSoundDic.find(soundName);
  // The source stays untouched here, and PlaySoundBase then does not start it, so an unloaded
  // sound never replays the channel's previous clip.
  if (clip == mSoundDic.end()) return false;
  audioSource->Clip = clip->second;
  audioSource->Loop = loop;
  return true;
}
