// The user's settings, kept in the global store: the two volumes and the display language.
#pragma once

#include "data/text/text_ids.h"
#include "game.h"

namespace game {

class SerializeManager {
 public:
  static inline PerRun<CallbackList<>> On_SoundVolumeChanged, On_MusicVolumeChanged;

  // 0 to 1. Whoever sets one also tells the sound layer.
  static float SoundVolume();
  static void SetSoundVolume(float volume);
  static float MusicVolume();
  static void SetMusicVolume(float volume);
  // Makes the next read of each volume come from the store, which the login has replaced.
  static void CleanCache();

  // None until the player has chosen. China editions and desktops always read Chinese.
  static LanguageId Language();
  // Also switches the texts; follow it with ConfigManager::UpdataLanguage to relabel.
  static void SetLanguage(LanguageId language);
};

}  // namespace game
