// The way into the sound layer for game code. Events without an object sound on the global one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "game.h"

namespace game {

enum class AreaType;

namespace Sonaril {

class AudioEvent;

// The rooms' banks among `banks`: "Level" and the room's number, in the order of the numbers, so
// that a room's bank loads with the others as soon as the content has it.
std::vector<std::string> RoomBanks(const std::vector<std::string>& banks);

class AudioCtrl {
 public:
  // Starts the layer and the music, once a run. Always true: without a device the game is silent.
  static bool Init();

  // 0 when nothing was posted.
  static PlayingId PlaySound(std::string_view eventName);
  static PlayingId PlaySound(std::string_view eventName, Ref<Object> obj);
  static void PlaySound(const std::vector<AudioEvent>& events, Ref<Object> obj);
  // Fades out over 300 ms.
  static SoundResult StopSound(std::string_view eventName);
  static SoundResult StopSound(std::string_view eventName, Ref<Object> obj);

  static void SetState(std::string_view stateGroup, std::string_view state);
  // The floor that the object's footsteps fall on.
  static void SetSwitch(AreaType type, Ref<Object> obj);
  static void SetSwitch(std::string_view switchGroup, std::string_view switchValue,
                        Ref<Object> obj);
  static void SetRTPCValue(std::string_view name, float value);
  static void SetRTPCValue(std::string_view name, float value, Ref<Object> obj);

  // From 0 to 100.
  static void SetSoundVolume(float volume);
  static void SetVoiceVolume(float volume);
  static void SetMusicVolume(float volume);
  static void SoundCtrl(bool on);
  static void VoiceCtrl(bool on);
  static void MusicCtrl(bool on);

  static void SetDefaultAudioListener(Ref<Object> obj);

 private:
  static inline PerRun<bool> isAudioCtrlInit;
};

}  // namespace Sonaril

using Sonaril::AudioCtrl;

}  // namespace game
