// What music a scene has, and how loud.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_state.h"
#include "shell/base/base_object.h"

namespace game::Sonaril {

// Chooses the music's state from the game's progress, each time it is enabled.
class SceneMusicControl : public BaseObject {
 public:
  static void Describe(Type<SceneMusicControl>& type);

  // These only store the choice; the next enable applies it.
  void PhotoUnlockedPagesPlayMusic();  // For the album as it stands.
  void PhotoUnlockedPagesPlayMusic(int unlockedPages);
  void SetDate(int stataId);

  Ref<SoundState> sceneMusicState;
  // For no whole photo, up to 8, up to 17, all of them, and the finale's countdown.
  std::vector<SoundStateName> phopieceMusicState;

 protected:
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;
};

// Plays a plain audio source at the stored music volume.
class MusicVolFix : public BaseObject {
 public:
  static void Describe(Type<MusicVolFix>& type);

  void UpdateVolume();

  float ratio = 1;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;

 private:
  Ref<AudioSource> music;
};

}  // namespace game::Sonaril
