// Sounds that follow a skeleton's events and an animator's states.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "shell/base/base_object.h"
#include "sound/audio_references.h"
#include "sound/emitter.h"

namespace game::Sonaril {

// Gives the animation sounds of its object a place. Without one they sound on the global object.
class AnimationSound : public AudioSceneObject {
 public:
  static void Describe(Type<AnimationSound>& type);

  void PlaySound(const std::string& eventName);
  void StopSound(const std::string& eventName, float fadeSeconds);
  void Play(const AudioEventPC& events) const { events.Post(Player(), PlayerControl); }
  void Stop(const AudioEventPC& events) const {
    events.Stop(Player(), 0, FadeCurve::Linear, PlayerControl);
  }
  void LoadBanks() const;
  void UnloadBanks() const;

  std::vector<Bank> Banks;
  bool stop = false;             // Fades the skeleton's sounds out when it is destroyed,
  float transitionDuration = 0;  // over this many seconds.
  bool PlayerControl = false;

 protected:
  void WhenCreated() override;
  void WhenDestroyed() override;

 private:
  std::string Variant(const std::string& eventName) const;
};

class AudioState : public StateBehaviour {
 public:
  static void Describe(Type<AudioState>& type);

  void OnStateEnter(Animator& animator) override;
  void OnStateExit(Animator& animator) override;

  AudioEvent audioEvent;
};

struct AudioEventParam {
  static void Describe(Type<AudioEventParam>& type);

  std::string skeletonEvent;
  AudioEvent audioevent;
};

class SkeletonAudioEvent : public BaseObject {
 public:
  static void Describe(Type<SkeletonAudioEvent>& type);

  void PlayAudio(const AudioEvent& ae) const;
  void StopAudio();

  std::vector<AudioEventParam> events;
  AudioEvent stopAudio;
  Ref<Skeleton> skeletonComponent;  // By default the one on its object.

 protected:
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;

 private:
  void OnSkeletonEvent(const TrackEntry& entry, const std::string& name);

  Ref<AnimationSound> anisound;
};

}  // namespace game::Sonaril
