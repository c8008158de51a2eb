// Components that act on the sound as their object is enabled and disabled.
#pragma once

#include <vector>

#include "engine/audio/sound_state.h"
#include "sound/audio_references.h"
#include "sound/emitter.h"

namespace game::Sonaril {

// An event that EffectSound posts on enable. Unless stop is set, disabling leaves it sounding, and
// transitionDuration has no effect.
struct SoundParam {
  static void Describe(Type<SoundParam>& type);
  AudioEventPC audioEvent;
  bool stop = false;                // When the component is disabled,
  float transitionDuration = 0.2f;  // over this many seconds.
};

// A state applied at one of the two moments. Setting a state on enable and another on disable
// takes two entries.
struct StateParam {
  static void Describe(Type<StateParam>& type);
  TriggerState trigger = TriggerState::Enable;
  SoundStateName state;
};

struct EffectSoundParam {
  TriggerState trigger = TriggerState::Enable;
  AudioEvent audioEvent;
  bool stop = false;
};

struct SwitchParam {
  TriggerState trigger = TriggerState::Enable;
  Switch audioSwitch;
};

struct SoundBankParam {
  bool load = true;
  bool unload = true;
  Bank bank;
};

// Posts enables when an enabled period begins. When it ends, fades out those entries marked stop
// and then posts disables. Everything goes to Player(), so the inherited IsUpdatePosition decides
// whether it sounds from this object or globally.
class EffectSound : public AudioEventHandler {
 public:
  static void Describe(Type<EffectSound>& type);

  void PostEnableEvents() const;
  void StopEnableEvents() const;
  void PostEvents(const std::vector<AudioEventPC>& events) const;

  std::vector<SoundParam> enables;
  std::vector<AudioEventPC> disables;
  bool PlayerControl = false;  // Counts for `disables` only.

 protected:
  void HandleEnableEvent() override { PostEnableEvents(); }
  void HandleDisableEvent() override;
};

// Posts its events on enable and does nothing on disable, so a looping event goes on while the
// object is disabled. The inherited StopOnDestroy ends it on destruction.
class PostEvent : public AudioEventHandler {
 public:
  static void Describe(Type<PostEvent>& type);

  std::vector<AudioEvent> audioEvents;

 protected:
  void HandleEnableEvent() override;
  void HandleDisableEvent() override {}
};

// Posts its triggers on each enable, with nothing to undo on disable.
class AudioTrigger : public AudioEventHandler {
 public:
  static void Describe(Type<AudioTrigger>& type);

  std::vector<Trigger> Triggers;

 protected:
  void HandleEnableEvent() override;
  void HandleDisableEvent() override {}
};

// Runs through the whole list at both moments and applies the entries whose trigger matches, in
// list order, so the later of two entries for the same state group wins.
class SetState : public AudioEventHandler {
 public:
  static void Describe(Type<SetState>& type);

  std::vector<StateParam> States;

 protected:
  void WhenCreated() override;
  void HandleEnableEvent() override { Apply(TriggerState::Enable); }
  void HandleDisableEvent() override { Apply(TriggerState::Disable); }

 private:
  void Apply(TriggerState moment) const;
};

// Loads are counted, so this cannot unload a start-up bank that it also loads.
class SoundBanks : public AudioEventHandler {
 public:
  static void Describe(Type<SoundBanks>& type);

  // The 1 is a size, not a value, since a Bank cannot be made from a number: each list starts with
  // one empty entry.
  std::vector<Bank> ToLoads{1}, ToUnLoads{1};

 protected:
  void WhenCreated() override;
  void HandleEnableEvent() override;
  void HandleDisableEvent() override;
};

}  // namespace game::Sonaril
