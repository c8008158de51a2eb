/*
 * Turns skeleton events and animator states into sounds on an object. `SkeletonAudioEvent` matches
 * event names against its table, `AudioState` starts a sound on entering a state and fades it on
 * leaving, and both hand the event name to the object's `AnimationSound`. That class picks the
 * player variant of the name, supplies the emitter and keeps its banks loaded from creation to
 * destruction. Without it, skeleton events are posted directly and animator states stay silent.
 */
#include "sound/animation_sounds.h"

#include "engine/animation/skeleton.h"
#include "sound/audio_manager.h"

namespace game::Sonaril {

void AnimationSound::Describe(Type<AnimationSound>& type) {
  type.Extends<AudioSceneObject>()
      .Field("Banks", &AnimationSound::Banks)
      .Field("stop", &AnimationSound::stop)
      .Field("transitionDuration", &AnimationSound::transitionDuration)
      .Field("PlayerControl", &AnimationSound::PlayerControl);
}

void AnimationSound::WhenCreated() {
  StopOnDestroy = false;
  LoadBanks();
  AudioSceneObject::WhenCreated();
}

void AnimationSound::WhenDestroyed() {
  // Fading comes before the base teardown and the unloading of the banks, while the emitter and
  // its sounds are still in place. Only events bound in `SkeletonAudioEvent` are stopped here, not
  // those started by an `AudioState`.
  if (const Ref<SkeletonAudioEvent> bindings = Get<SkeletonAudioEvent>(); stop && bindings) {
    for (const AudioEventParam& bound : bindings->events)
      StopSound(bound.audioevent.name, transitionDuration);
  }
  AudioSceneObject::WhenDestroyed();
  UnloadBanks();
}

std::string AnimationSound::Variant(const std::string& eventName) const {
  // With `PlayerControl` set, "Step" becomes "Step_PC". Playing and stopping both pass through
  // here, so the flag must keep its value while a sound runs, or the stop names a different event
  // from the one that was started.
  return PlayerControl ? AudioManager::Instance().GetEventNameWithSuffix(eventName) : eventName;
}

void AnimationSound::PlaySound(const std::string& eventName) {
  if (Audio::IsStarted()) AudioManager::Instance().PlaySound(Variant(eventName), Player());
}

void AnimationSound::StopSound(const std::string& eventName, float fadeSeconds) {
  if (!Audio::IsStarted()) return;
  // Seconds become milliseconds here, and `AudioManager` then limits them: a `transitionDuration`
  // of 12 fades over 10 seconds.
  AudioManager::Instance().StopSound(Variant(eventName), Player(), Milliseconds(fadeSeconds),
                                     FadeCurve::Linear);
}

void AnimationSound::LoadBanks() const {
  for (const Bank& bank : Banks) bank.Load();
}

void AnimationSound::UnloadBanks() const {
  // Mirrors `LoadBanks()` entry by entry, so `Banks` must not change between the two calls.
  for (const Bank& bank : Banks) bank.Unload();
}

void AudioState::Describe(Type<AudioState>& type) {
  type.Extends<StateBehaviour>().Field("audioEvent", &AudioState::audioEvent);
}

void AudioState::OnStateEnter(Animator& animator) {
  if (const Ref<AnimationSound> sound = animator.Get<AnimationSound>())
    sound->PlaySound(audioEvent.name);
}

void AudioState::OnStateExit(Animator& animator) {
  const Ref<AnimationSound> sound = animator.Get<AnimationSound>();
  // The stop goes by event name and emitter, so it also reaches the same event if a skeleton event
  // started it on this object.
  if (sound) sound->StopSound(audioEvent.name, 0.3f);
}

void AudioEventParam::Describe(Type<AudioEventParam>& type) {
  type.Field("skeletonEvent", &AudioEventParam::skeletonEvent)
      .Field("audioevent", &AudioEventParam::audioevent);
}

void SkeletonAudioEvent::Describe(Type<SkeletonAudioEvent>& type) {
  type.Extends<BaseObject>()
      .Field("events", &SkeletonAudioEvent::events)
      .Field("stopAudio", &SkeletonAudioEvent::stopAudio)
      .Field("skeletonComponent", &SkeletonAudioEvent::skeletonComponent)
      .Method("StopAudio", &SkeletonAudioEvent::StopAudio);
}

void SkeletonAudioEvent::OnActivateHandle() {
  BaseObject::OnActivateHandle();
  // A skeleton set in the data wins. One found here is stored, so later activations reuse it.
  if (!skeletonComponent) skeletonComponent = Get<Skeleton>();
  // Without a skeleton nothing is subscribed and `anisound` is not looked up.
  if (!skeletonComponent) return;
  anisound = Get<AnimationSound>();
  skeletonComponent->onEvent.Add(this, &SkeletonAudioEvent::OnSkeletonEvent);
}

void SkeletonAudioEvent::OnDeactivateHandle() {
  BaseObject::OnDeactivateHandle();
  if (skeletonComponent)
    skeletonComponent->onEvent.Remove(this, &SkeletonAudioEvent::OnSkeletonEvent);
}

void SkeletonAudioEvent::OnSkeletonEvent(const TrackEntry& entry, const std::string& name) {
  // The loop does not end at the first match: two entries bound to the same skeleton event both
  // sound.
  for (const AudioEventParam& bound : events) {
    if (bound.skeletonEvent == name) PlayAudio(bound.audioevent);
  }
}

void SkeletonAudioEvent::PlayAudio(const AudioEvent& ae) const {
  if (!ae.IsValid()) return;
  // Only the name is passed on, so that `AnimationSound` can swap in the player variant.
  if (anisound) return anisound->PlaySound(ae.name);
  ae.Post();
}

void SkeletonAudioEvent::StopAudio() {
  if (stopAudio.IsValid() && anisound) anisound->StopSound(stopAudio.name, 0.3f);
}

}  // namespace game::Sonaril
