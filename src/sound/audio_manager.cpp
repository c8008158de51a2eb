/*
 * Forwards sound requests to the engine, filling in the global sound object where the caller names
 * none and limiting fades and volumes on the way. `Init()` has to store that object before the
 * short overloads are of use. The instance lasts for one run and also keeps the cache of player
 * variant names, which animation sounds and `AudioEventPC` share.
 */
#include "sound/audio_manager.h"

#include "sound/audio_references.h"
#include "sound/listener.h"

namespace game::Sonaril {

namespace {
constexpr int kLongestFadeMilliseconds = 10000;
}

PerRun<AudioManager> AudioManager::instance;

AudioManager& AudioManager::Instance() { return instance(); }

PlayingId AudioManager::PlaySound(SoundKey event, Ref<Object> gameObj) const {
  return Audio::Post(event, gameObj);
}

void AudioManager::PostEvents(Ref<Object> obj, const std::vector<AudioEvent>& events) const {
  for (const AudioEvent& event : events) event.Post(obj);
}

SoundResult AudioManager::StopSound(SoundKey event, Ref<Object> gameObj, int transitionDuration,
                                    FadeCurve curveInterpolation) const {
  // A fade of 12000 becomes 10000 and one of -5 becomes 0. The event references call the engine
  // directly and do not get this limit.
  return Audio::Execute(EventAction::Stop, event, gameObj,
                        Clamp(transitionDuration, 0, kLongestFadeMilliseconds), curveInterpolation);
}

SoundResult AudioManager::StopSound(SoundKey event, int transitionDuration,
                                    FadeCurve curveInterpolation) const {
  return StopSound(event, GlobalSoundObject, transitionDuration, curveInterpolation);
}

SoundResult AudioManager::StopVoice(SoundKey event, int transitionDuration) const {
  return StopSound(event, transitionDuration, FadeCurve::Linear);
}

void AudioManager::AudioPause() const {
  // The stop event is posted before the engine is suspended. `AudioResume()` only wakes the engine
  // and posts nothing to start sounds again.
  PlaySound("Stop_Sound");
  Audio::Suspend();
}

SoundResult AudioManager::SetState(SoundKey stateGroup, SoundKey state) const {
  return Audio::SetState(stateGroup, state);
}

void AudioManager::LoadBank(const std::string& bankName) const {
  if (!bankName.empty()) Audio::LoadBank(bankName);
}

void AudioManager::UnloadBank(const std::string& bankName) const {
  if (!bankName.empty()) Audio::UnloadBank(bankName);
}

void AudioManager::AddDefaultAudioListener(Ref<Object> obj) const {
  if (obj) obj->Add<DefaultAudioListener>();
}

void AudioManager::SetVolume(const char* parameter, float volume) {
  // The one place where volumes are bounded: 130 is sent as 100 and -1 as 0.
  Audio::SetParameter(parameter, Clamp(volume, minVolume, maxVolume));
}

const std::string& AudioManager::GetEventNameWithSuffix(const std::string& eventName) {
  // A single lookup either finds the entry or inserts an empty one, which is then filled: "Step"
  // is stored with "Step_PC". The returned reference stays good as the cache grows, because a
  // `std::map` does not move its elements and nothing here erases them.
  const auto [entry, isNew] = EventSuffixCache.try_emplace(eventName);
  if (isNew) entry->second = eventName + PlayerCtrlSuffix;
  return entry->second;
}

void AudioManager::Callback(const Value&, CallbackType type, const CallbackInfo& info) const {
  // Only markers are logged; the end of an event passes without action.
  if (type == CallbackType::Marker) Log::Info("{}", info.label);
}

}  // namespace game::Sonaril
