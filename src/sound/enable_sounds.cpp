/*
 * Carries out lists from scene data when a component is enabled or disabled: events, triggers,
 * states and banks. AudioEventHandler decides when the two hooks run, and each component here
 * walks its lists in order. Components with no place of their own clear the inherited flags before
 * the base creation code reads them.
 */
#include "sound/enable_sounds.h"

#include "sound/audio_manager.h"

namespace game::Sonaril {

void SoundParam::Describe(Type<SoundParam>& type) {
  type.Field("audioEvent", &SoundParam::audioEvent)
      .Field("stop", &SoundParam::stop)
      .Field("transitionDuration", &SoundParam::transitionDuration);
}

void StateParam::Describe(Type<StateParam>& type) {
  type.Field("trigger", &StateParam::trigger).Field("state", &StateParam::state);
}

void EffectSound::Describe(Type<EffectSound>& type) {
  type.Extends<AudioSceneObject>()
      .Field("enables", &EffectSound::enables)
      .Field("disables", &EffectSound::disables)
      .Field("PlayerControl", &EffectSound::PlayerControl);
}

void EffectSound::PostEnableEvents() const {
  for (const SoundParam& entry : enables) entry.audioEvent.Post(Player(), false);
}

// Passes false for player control, as PostEnableEvents does, so that the variant stopped is the
// one that was started. A transitionDuration of 0.2 seconds becomes a fade of 200 milliseconds.
void EffectSound::StopEnableEvents() const {
  for (const SoundParam& entry : enables) {
    if (!entry.stop) continue;
    entry.audioEvent.Stop(Player(), Milliseconds(entry.transitionDuration), FadeCurve::Linear,
                          false);
  }
}

void EffectSound::PostEvents(const std::vector<AudioEventPC>& events) const {
  for (const AudioEventPC& event : events) event.Post(Player(), PlayerControl);
}

// The enable sounds are stopped first, so an event that is in both lists is not cut off right
// after it is posted here.
void EffectSound::HandleDisableEvent() {
  StopEnableEvents();
  PostEvents(disables);
}

void PostEvent::Describe(Type<PostEvent>& type) {
  type.Extends<AudioSceneObject>().Field("audioEvents", &PostEvent::audioEvents);
}

void PostEvent::HandleEnableEvent() { AudioManager::Instance().PostEvents(Player(), audioEvents); }

void AudioTrigger::Describe(Type<AudioTrigger>& type) {
  type.Extends<AudioSceneObject>().Field("Triggers", &AudioTrigger::Triggers);
}

void AudioTrigger::HandleEnableEvent() {
  for (const Trigger& trigger : Triggers) trigger.Post(Player());
}

void SetState::Describe(Type<SetState>& type) {
  type.Extends<AudioSceneObject>().Field("States", &SetState::States);
}

void SetState::WhenCreated() {
  // Must precede the base call, which would otherwise register the object. With IsUpdatePosition
  // false, Player() is the global sound object, so leaving StopOnDestroy set would silence
  // everything on it when this component goes.
  IsUpdatePosition = StopOnDestroy = isEnvironmentAware = false;
  AudioEventHandler::WhenCreated();
}

void SetState::Apply(TriggerState moment) const {
  for (const StateParam& entry : States) {
    if (entry.trigger == moment) entry.state.Apply();
  }
}

void SoundBanks::Describe(Type<SoundBanks>& type) {
  type.Extends<AudioSceneObject>()
      .Field("ToLoads", &SoundBanks::ToLoads)
      .Field("ToUnLoads", &SoundBanks::ToUnLoads);
}

void SoundBanks::WhenCreated() {
  // Cleared before the base call for the same reason as in SetState: destroying a bank loader must
  // not stop the sounds on the global object.
  IsUpdatePosition = StopOnDestroy = false;
  AudioEventHandler::WhenCreated();
}

void SoundBanks::HandleEnableEvent() {
  for (const Bank& bank : ToLoads) bank.Load();
}

void SoundBanks::HandleDisableEvent() {
  for (const Bank& bank : ToUnLoads) bank.Unload();
}

}  // namespace game::Sonaril
