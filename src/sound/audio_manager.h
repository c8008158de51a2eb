// The facade under `AudioCtrl`: it holds the global sound object and bounds what reaches the
// engine.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "game.h"

namespace game::Sonaril {

class AudioEvent;

class AudioManager {
 public:
  static constexpr const char* PlayerCtrlSuffix = "_PC";
  static constexpr float minVolume = 0, maxVolume = 100;
  static constexpr const char *SoundOn = "Sound_On", *SoundOff = "Sound_Off";
  static constexpr const char *VoiceOn = "Voice_On", *VoiceOff = "Voice_Off";
  static constexpr const char *MusicOn = "Music_On", *MusicOff = "Music_Off";
  static constexpr const char* VoicePlayStart = "Voice_Play_Start";
  static constexpr const char* VoicePlayEnd = "Voice_Play_End";
  static constexpr const char* VoiceRecordStart = "Voice_Record_Start";
  static constexpr const char* VoiceRecordEnd = "Voice_Record_End";

  struct VolumeParam {
    static constexpr const char* SoundVolume = "Sound_Volume";
    static constexpr const char* VoiceVolume = "Voice_Volume";
    static constexpr const char* MusicVolume = "Music_Volume";
  };

  enum class CallbackType { EndOfEvent, Marker };
  struct CallbackInfo {
    std::string label;
  };

  static AudioManager& Instance();
  void Init(Ref<Object> obj) { GlobalSoundObject = obj; }

  // Events go by name or id. An empty one, or a missing or unregistered object, gives 0 or `Fail`.
  PlayingId PlaySound(SoundKey event) const { return PlaySound(event, GlobalSoundObject); }
  PlayingId PlaySound(SoundKey event, Ref<Object> gameObj) const;
  // None stands for the global sound object.
  void PostEvents(Ref<Object> obj, const std::vector<AudioEvent>& events) const;
  // Fades are milliseconds, from 0 to 10000.
  SoundResult StopSound(SoundKey event, Ref<Object> gameObj, int transitionDuration,
                        FadeCurve curveInterpolation) const;
  SoundResult StopSound(SoundKey event, int transitionDuration, FadeCurve curveInterpolation) const;
  PlayingId StopSound() const { return PlaySound("Stop_All_Sound"); }

  PlayingId PlayVoice(SoundKey event) const { return PlaySound(event); }
  SoundResult StopVoice(SoundKey event, int transitionDuration) const;
  PlayingId StopVoice() const { return PlaySound("Stop_Voice_Dialogue"); }
  void StartVoicePlay() const { PlaySound(VoicePlayStart); }
  void EndVoicePlayEnd() const { PlaySound(VoicePlayEnd); }
  void StartVoiceRecord() const { PlaySound(VoiceRecordStart); }
  void EndVoiceRecord() const { PlaySound(VoiceRecordEnd); }

  // While the player listens to music of their own.
  void CustomMusicStart() const { Audio::MuteBackground(true); }
  void CustomMusicEnd() const { Audio::MuteBackground(false); }
  void AudioPause() const;
  void AudioResume() const { Audio::Resume(); }

  SoundResult SetState(SoundKey stateGroup, SoundKey state) const;
  void LoadBank(const std::string& bankName) const;
  void UnloadBank(const std::string& bankName) const;
  void AddDefaultAudioListener(Ref<Object> obj) const;

  void SetSoundVolume(float volume) const { SetVolume(VolumeParam::SoundVolume, volume); }
  void SetVoiceVolume(float volume) const { SetVolume(VolumeParam::VoiceVolume, volume); }
  void SetMusicVolume(float volume) const { SetVolume(VolumeParam::MusicVolume, volume); }

  // The variant of an event for an emitter under player control.
  const std::string& GetEventNameWithSuffix(const std::string& eventName);
  void Callback(const Value& cookie, CallbackType type, const CallbackInfo& info) const;

  Ref<Object> GlobalSoundObject;

 private:
  static void SetVolume(const char* parameter, float volume);

  static PerRun<AudioManager> instance;
  std::map<std::string, std::string> EventSuffixCache;
};

}  // namespace game::Sonaril
