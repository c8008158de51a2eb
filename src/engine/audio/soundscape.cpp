/*
 * Keeps a record of each sound that is playing and tells the mixer how loud it should be. `Run`
 * carries out actions; `Play` decides whether a sound may start, and `StartVoice` picks its clip
 * and hands it to `Speakers`. Once a frame, `Step` moves the duck gains and calls `Refresh`, which
 * restarts loops, drops ended sounds and sets levels. The records point at actions owned
 * elsewhere, so `Forget` has to run before a bank goes.
 */
#include "engine/audio/soundscape.h"

#include <algorithm>

#include "engine/audio/speakers.h"
#include "engine/core/frame.h"

namespace engine {

namespace {

constexpr size_t kMostSounds = 48;
// The same sound twice within this time would only be one louder sound.
constexpr double kSameMoment = 0.03;
constexpr float kDuckedGain = 0.2f;
constexpr float kDuckPerSecond = 1.5f;
// A sound at the screen's edge leans to its side and is still heard in both ears.
constexpr float kPanPerUnit = 0.06f;
constexpr float kWidestPan = 0.6f;

Mixer* Output() { return Speakers::Current().Output(); }

}  // namespace

Soundscape::Soundscape() { Frame::On(Phase::Layout).Add(this, &Soundscape::Step); }
Soundscape::~Soundscape() = default;

void Soundscape::Run(SoundId id, const SoundEvent& event, const std::shared_ptr<Emitter>& emitter) {
  for (const SoundAction& action : event.actions) {
    // Stops come before the play, so that one action can replace what is sounding: a sound marked
    // as stopping no longer counts as the same one in `Play`.
    for (const std::string& other : action.stop) {
      Stop(SoundIdOf(other), nullptr, action.fade, FadeCurve::Linear);
    }
    for (const std::string& bus : action.stopBus) {
      for (Sound& sound : sounds_) {
        if (sound.action->bus == bus) Stop(sound, action.fade);
      }
    }
    for (const std::string& bus : action.mute) mutedBuses_.insert(SoundIdOf(bus));
    for (const std::string& bus : action.unmute) mutedBuses_.erase(SoundIdOf(bus));
    if (action.Plays()) Play(id, action, emitter);
  }
}

void Soundscape::Play(SoundId event, const SoundAction& action,
                      const std::shared_ptr<Emitter>& emitter) {
  // Loops are let in beyond the limit, since a loop turned away would stay missing until its event
  // ran again.
  if (!Output() || (!action.loop && sounds_.size() >= kMostSounds)) return;
  const double now = Time::UnscaledNow();
  for (const Sound& sound : sounds_) {
    const bool same = sound.action == &action && sound.emitter == emitter && !sound.stopping;
    // A one-shot started at 10.00 is dropped at 10.02 and plays again at 10.04. A loop is never
    // doubled on one emitter.
    if (same && (action.loop || action.alone || now - sound.startTime < kSameMoment)) return;
  }
  StartVoice(sounds_.emplace_back(Sound{event, &action, emitter, 0, 0, now}));
}

void Soundscape::StartVoice(Sound& sound) {
  const SoundAction& action = *sound.action;
  sound.choice = Choice(sound);
  sound.voice = 0;
  const std::vector<std::string>& clips = action.ClipsFor(sound.choice);
  // The voice stays 0. `Refresh` keeps such a loop, so that it can start once its group takes a
  // value that has clips.
  if (clips.empty()) return;

  // Any take but the last one heard.
  size_t& take = lastTake_[sound.event];
  // The step is random, not the take: with 4 clips, take 2 and a step of 3 give 5 % 4 = 1. The
  // modulo also brings the old take into range when this choice has fewer clips.
  take += static_cast<size_t>(random_.Range(1, static_cast<int>(clips.size())));
  take %= clips.size();
  const float pitch = 1 + random_.Range(-action.vary, action.vary);
  sound.voice =
      Speakers::Current().Play(clips[take], action.loop, LevelsOf(sound), pitch, action.fade);
}

void Soundscape::Stop(SoundId event, const Emitter* emitter, float seconds, FadeCurve curve) {
  for (Sound& sound : sounds_) {
    if ((event == 0 || sound.event == event) && (!emitter || sound.emitter.get() == emitter)) {
      Stop(sound, seconds, curve);
    }
  }
}

void Soundscape::Stop(Sound& sound, float seconds, FadeCurve curve) {
  // The record stays until the voice has faded out, and its levels are still updated meanwhile.
  sound.stopping = true;
  if (Mixer* mixer = Output()) mixer->Stop(sound.voice, seconds, curve);
}

void Soundscape::Forget(const SoundBank& bank) {
  std::erase_if(sounds_, [&](Sound& sound) {
    if (!bank.events.entries.contains(sound.event) &&
        !bank.triggers.entries.contains(sound.event)) {
      return false;
    }
    // Erased at once rather than left to `Refresh`, because `action` would dangle after the bank
    // has gone.
    Stop(sound, 0);
    return true;
  });
}

void Soundscape::Step() {
  std::erase_if(emitters, [](const auto& entry) { return !entry.second->object; });

  std::set<SoundId> ducked;
  for (const Sound& sound : sounds_) {
    if (!sound.stopping && !sound.action->duck.empty())
      ducked.insert(SoundIdOf(sound.action->duck));
  }
  // A bus starts at full gain and slides down. From 1 to 0.2 at 1.5 per second takes about 0.53
  // seconds, in unscaled time, so it also moves while the game is paused.
  for (const SoundId bus : ducked) duckGains_.try_emplace(bus, 1.f);
  for (auto& [bus, gain] : duckGains_) {
    const float change = kDuckPerSecond * Time::UnscaledDelta();
    gain = Clamp(gain + (ducked.contains(bus) ? -change : change), kDuckedGain, 1.f);
  }
  Refresh();
}

void Soundscape::Refresh() {
  Mixer* mixer = Output();
  // Loops are forgotten too, and do not resume by themselves when an output returns.
  if (!mixer) return sounds_.clear();

  // A loop follows its group: the old clip fades out under the new one.
  for (size_t i = 0, count = sounds_.size(); i < count; ++i) {
    // A copy, because `push_back` may move the vector's storage. `count` is taken beforehand, so
    // the restarted loops are not visited again.
    Sound next = sounds_[i];
    if (!next.action->loop || next.stopping || Choice(next) == next.choice) continue;
    Stop(sounds_[i], next.action->fade);
    StartVoice(next);
    sounds_.push_back(std::move(next));
  }
  std::erase_if(sounds_, [mixer](const Sound& sound) {
    return (sound.stopping || !sound.action->loop) && !mixer->IsPlaying(sound.voice);
  });
  for (const Sound& sound : sounds_) mixer->SetLevels(sound.voice, LevelsOf(sound));
}

SoundId Soundscape::Choice(const Sound& sound) const {
  if (sound.action->by.empty()) return 0;
  const SoundId group = SoundIdOf(sound.action->by);
  const auto* declared = banks.Find(&SoundBank::switches, group);
  // A group declared as a switch is looked up on the sound's own emitter, any other among the
  // global states. If no value is set, the first declared one counts.
  const auto& values = declared ? sound.emitter->switches : states;
  if (const auto set = values.find(group); set != values.end()) return set->second;
  if (!declared) declared = banks.Find(&SoundBank::states, group);
  return declared && !declared->value.empty() ? SoundIdOf(declared->value.front()) : 0;
}

float Soundscape::Parameter(SoundKey name, const Emitter& emitter) const {
  // The emitter's own value goes before the global one, and both before the bank's default. A name
  // found nowhere gives 0, which silences a bus that takes its volume from it.
  for (const auto* values : {&emitter.parameters, &parameters}) {
    if (const auto set = values->find(name.id); set != values->end()) return set->second;
  }
  const auto* declared = banks.Find(&SoundBank::parameters, name);
  return declared ? declared->value : 0;
}

float Soundscape::BusGain(SoundKey name, const Emitter& emitter) const {
  const auto* bus = banks.Find(&SoundBank::buses, name);
  // A bus that no bank declares plays at full gain, even if it is muted or ducked.
  if (!bus) return 1;
  if (mutedBuses_.contains(name.id) || (bus->value.background && backgroundMuted)) return 0;
  const auto duck = duckGains_.find(name.id);
  const float gain = duck == duckGains_.end() ? 1 : duck->second;
  if (bus->value.volume.empty()) return gain;
  // Squared, so that the middle of a slider sounds about half as loud.
  const float volume = Clamp01(Parameter(bus->value.volume, emitter) / 100);
  // A slider at 50 on a bus ducked to 0.2 gives 0.2 * 0.25 = 0.05.
  return gain * volume * volume;
}

float Soundscape::Pan(const Emitter& emitter) const {
  if (!emitter.position) return 0;
  Vec2 ears, right{1, 0};
  if (const auto found = emitters.find(listener); found != emitters.end()) {
    ears = found->second->position.value_or(Vec3()).xy();
    right = found->second->right;
  }
  // An emitter 5 units to the right gives 0.3; from 10 units on it stays at 0.6. Without a
  // registered listener, the ears are at the origin.
  return Clamp(Dot(emitter.position->xy() - ears, right) * kPanPerUnit, -kWidestPan, kWidestPan);
}

Mixer::Levels Soundscape::LevelsOf(const Sound& sound) {
  const SoundAction& action = *sound.action;
  const Emitter& emitter = *sound.emitter;
  float gain = action.volume * BusGain(action.bus, emitter);
  if (!action.parameter.empty()) gain *= action.GainAt(Parameter(action.parameter, emitter));
  const float pan = Pan(emitter);
  // The square roots keep the total power the same wherever the sound is: a pan of 0.6 gives
  // squares of 0.4 and 1.6, which add up to 2 as in the middle.
  Mixer::Levels levels{gain * std::sqrt(1 - pan), gain * std::sqrt(1 + pan), {}};

  for (const AuxSend& send : emitter.sends) {
    const auto* bus = banks.Find(&SoundBank::auxBuses, send.auxBus);
    if (!bus) continue;
    if (!echoes_.contains(send.auxBus)) {
      echoes_[send.auxBus] = Output()->AddEcho(bus->value.delay, bus->value.feedback);
    }
    levels.sends.push_back({echoes_[send.auxBus], send.level});
  }
  return levels;
}

}  // namespace engine
