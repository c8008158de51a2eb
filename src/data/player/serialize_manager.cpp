/*
 * Reads and writes the user's settings in the global store. Each volume goes through a per-run
 * cache that the first read fills and CleanCache empties, while the language is not cached here. A
 * volume setter updates the cache and the store before it raises its event, so listeners already
 * read the new value.
 */
#include "data/player/serialize_manager.h"

#include "compliance/harmonious_message.h"
#include "data/save/save_data_manager.h"
#include "data/text/localization_manager.h"

namespace game {
namespace {

constexpr const char* kSoundKey = "SoundVolume";
constexpr const char* kMusicKey = "MusicVolume";
constexpr const char* kLanguageKey = "Current_Language";
// Lies outside the 0 to 1 range of a volume, so a muted 0 still counts as read.
constexpr float kNotRead = -1;

PerRun<float> soundVolume{kNotRead};
PerRun<float> musicVolume{kNotRead};

float ReadVolume(float& cached, const char* key) {
  if (cached < 0) cached = SaveDataManager::Global().GetFloat(key, 1);
  return cached;
}

void WriteVolume(float& cached, const char* key, float volume, const CallbackList<>& changed) {
  // Compares with the cache, not the store: before the first read the cache holds -1, so a valid
  // volume is then written and announced even if the store already has it.
  if (volume == cached) return;
  cached = volume;
  SaveDataManager::Global().SetFloat(key, volume);
  changed.Raise();
}

}  // namespace

float SerializeManager::SoundVolume() { return ReadVolume(soundVolume(), kSoundKey); }
float SerializeManager::MusicVolume() { return ReadVolume(musicVolume(), kMusicKey); }

void SerializeManager::SetSoundVolume(float volume) {
  WriteVolume(soundVolume(), kSoundKey, volume, On_SoundVolumeChanged());
}

void SerializeManager::SetMusicVolume(float volume) {
  WriteVolume(musicVolume(), kMusicKey, volume, On_MusicVolumeChanged());
}

void SerializeManager::CleanCache() { soundVolume() = musicVolume() = kNotRead; }

LanguageId SerializeManager::Language() {
  if (HarmoniousMessage::isHarmonious()) return LanguageId::Chinese;
  return static_cast<LanguageId>(SaveDataManager::Global().GetEnum(kLanguageKey, LanguageId::None));
}

void SerializeManager::SetLanguage(LanguageId language) {
  LocalizationManager::ChangeLanguage(language);
  SaveDataManager::Global().SetEnum(kLanguageKey, language);
}

}  // namespace game
