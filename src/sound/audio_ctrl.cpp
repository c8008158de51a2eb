/*
 * Starts the sound layer and passes game calls on to `AudioManager` or straight to the engine.
 * `Init()` builds the global sound object, gives it to the manager, loads the banks and only then
 * starts the music, since each step relies on the one before. Plays and stops without an object
 * land on that global object. Volumes go through the manager, which bounds them, while switches
 * and named parameters reach the engine as given.
 */
#include "sound/audio_ctrl.h"

#include <algorithm>
#include <charconv>

#include "engine/audio/audio_host.h"
#include "engine/audio/bank.h"
#include "sound/area_type.h"
#include "sound/audio_manager.h"
#include "sound/listener.h"

namespace game::Sonaril {

namespace {

constexpr int kStopFadeMilliseconds = 300;

AudioManager& Manager() { return AudioManager::Instance(); }

void LoadStartUpBanks() {
  for (const char* bank : {"Init", "MainScene", "Music", "SystemSetting"}) Manager().LoadBank(bank);
  // Room banks are taken from the names the content offers. The other banks are fixed lists, so a
  // new one of those has to be added by hand.
  for (const std::string& bank : RoomBanks(SoundBank::Names())) Manager().LoadBank(bank);
  for (const char* bank :
       {"Player", "LevelStory1", "LevelStory2", "LevelStory3", "LevelEnd", "UI"}) {
    Manager().LoadBank(bank);
  }
}

}  // namespace

std::vector<std::string> RoomBanks(const std::vector<std::string>& banks) {
  std::vector<std::pair<int, std::string>> rooms;
  for (const std::string& name : banks) {
    constexpr std::string_view kPrefix = "Level";
    int room = 0;
    const char* digits = name.data() + kPrefix.size();
    const char* end = name.data() + name.size();
    // "Level" alone and "LevelEnd" or "LevelStory1" are passed over because no digit follows the
    // prefix. Testing the first digit also rules out "Level-1", which `from_chars` would read as a
    // negative number.
    if (!name.starts_with(kPrefix) || digits == end || *digits < '0' || *digits > '9') continue;
    const auto [stop, fault] = std::from_chars(digits, end, room);
    // The whole rest of the name must be the number: "Level12" gives 12, while "Level2b" stops
    // early and is left out. A number too large for an int reports a fault and is left out as
    // well.
    if (fault == std::errc() && stop == end) rooms.emplace_back(room, name);
  }
  // Sorting by the parsed number puts "Level2" before "Level10", which plain text order would
  // reverse. Equal numbers, as in "Level02" and "Level2", fall back to the order of the names.
  std::sort(rooms.begin(), rooms.end());
  std::vector<std::string> names;
  for (auto& [room, name] : rooms) names.push_back(std::move(name));
  return names;
}

bool AudioCtrl::Init() {
  // The flag is set before the work begins, so a call made during start-up returns at once instead
  // of building a second global object.
  if (std::exchange(isAudioCtrlInit(), true)) return true;
  const Ref<Object> global = Object::Create("AudioManager");
  global->Add<AudioTerminator>();
  global->Add<AudioInitializer>();
  global->Add<GlobalSoundObj>();
  // Must precede the first sound: `PlaySound()` without an object uses the object stored here.
  Manager().Init(global);
  LoadStartUpBanks();
  PlaySound("Music_Play");
  return true;
}

PlayingId AudioCtrl::PlaySound(std::string_view eventName) {
  return Manager().PlaySound(eventName);
}

PlayingId AudioCtrl::PlaySound(std::string_view eventName, Ref<Object> obj) {
  return Manager().PlaySound(eventName, obj);
}

void AudioCtrl::PlaySound(const std::vector<AudioEvent>& events, Ref<Object> obj) {
  Manager().PostEvents(obj, events);
}

SoundResult AudioCtrl::StopSound(std::string_view eventName) {
  // Reaches only the global object. The same event playing on another object needs the overload
  // that takes the object.
  return Manager().StopSound(eventName, kStopFadeMilliseconds, FadeCurve::Linear);
}

SoundResult AudioCtrl::StopSound(std::string_view eventName, Ref<Object> obj) {
  return Manager().StopSound(eventName, obj, kStopFadeMilliseconds, FadeCurve::Linear);
}

void AudioCtrl::SetState(std::string_view stateGroup, std::string_view state) {
  Manager().SetState(stateGroup, state);
}

void AudioCtrl::SetSwitch(AreaType type, Ref<Object> obj) {
  // `none` falls back to "Concrete", and so does any kind of floor added to `AreaType` until it is
  // listed here.
  const bool named = type == AreaType::Carpet || type == AreaType::Wood || type == AreaType::Dirt;
  SetSwitch("Surface_Type", EnumName(named ? type : AreaType::Concrete), obj);
}

void AudioCtrl::SetSwitch(std::string_view switchGroup, std::string_view switchValue,
                          Ref<Object> obj) {
  Audio::SetSwitch(switchGroup, switchValue, obj);
}

void AudioCtrl::SetRTPCValue(std::string_view name, float value) {
  // Not clamped: the range of 0 to 100 is enforced only for the three volume setters.
  Audio::SetParameter(name, value);
}

void AudioCtrl::SetRTPCValue(std::string_view name, float value, Ref<Object> obj) {
  Audio::SetParameter(name, value, obj);
}

void AudioCtrl::SetSoundVolume(float volume) { Manager().SetSoundVolume(volume); }
void AudioCtrl::SetVoiceVolume(float volume) { Manager().SetVoiceVolume(volume); }
void AudioCtrl::SetMusicVolume(float volume) { Manager().SetMusicVolume(volume); }

void AudioCtrl::SoundCtrl(bool on) {
  // The switch is an event posted on the global object. The volume parameter is not touched, and
  // the same holds for voice and music.
  PlaySound(on ? AudioManager::SoundOn : AudioManager::SoundOff);
}
void AudioCtrl::VoiceCtrl(bool on) {
  PlaySound(on ? AudioManager::VoiceOn : AudioManager::VoiceOff);
}
void AudioCtrl::MusicCtrl(bool on) {
  PlaySound(on ? AudioManager::MusicOn : AudioManager::MusicOff);
}

void AudioCtrl::SetDefaultAudioListener(Ref<Object> obj) { Manager().AddDefaultAudioListener(obj); }

}  // namespace game::Sonaril
