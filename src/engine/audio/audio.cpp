/*
 * Passes sound calls to one Soundscape, which exists from Start to Shutdown. A typical call finds
 * the object's emitter, looks its key up in the loaded banks, and then changes the emitter or the
 * scape or runs the entry's actions; a key not found ends in Unknown. Posting needs a registered
 * emitter, while switches and object parameters need just the object. The output belongs to
 * Speakers and is separate from the scape, so mixing and pausing do not depend on Start.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/soundscape.h"
#include "engine/audio/speakers.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace engine {

namespace {

struct State {
  std::unique_ptr<Soundscape> scape;  // Null unless started.
  // Loads not yet matched by an unload, by bank name. An entry stays at 0 after the last unload
  // and counts up again from there.
  std::map<std::string, int> loadCounts;
  std::set<SoundId> reported;
  // Set by a failed load and cleared with the rest of the state at Shutdown.
  bool bankFailed = false;
  PlayingId lastPlayingId = 0;
};
PerRun<State> state;

Soundscape* Scape() { return state().scape.get(); }

// A bank that failed to load has had its error line; what it held needs no more.
SoundResult Unknown(std::string_view kind, SoundKey key) {
  if (!state().bankFailed && state().reported.insert(key.id).second) {
    Log::Error("已加载的音效库中没有{} {}", kind,
               key.name.empty() ? std::to_string(key.id) : std::string(key.name));
  }
  return SoundResult::Fail;
}

// Switches and parameters may be set on an object before it registers. Null for none.
std::shared_ptr<Emitter> EmitterOf(Ref<Object> object) {
  if (!Scape() || !object) return nullptr;
  std::shared_ptr<Emitter>& emitter = Scape()->emitters[Audio::IdOf(object)];
  // The key is the object's address, which a later object may reuse. An emitter whose object is
  // gone is replaced, so its name and switches do not pass to the newcomer.
  if (!emitter || !emitter->object) {
    emitter = std::make_shared<Emitter>();
    emitter->object = object;
  }
  return emitter;
}

// Having a name is what marks an emitter as registered; one made early by a switch or parameter
// has none.
std::shared_ptr<Emitter> Registered(Ref<Object> object) {
  auto emitter = EmitterOf(object);
  return emitter && emitter->name ? emitter : nullptr;
}

void SetPaused(bool paused) {
  if (Mixer* mixer = Speakers::Current().Output()) mixer->SetPaused(paused);
}

// The name is taken by value so that the coroutine keeps its own copy across the frame.
Routine LoadNextFrame(std::string name, Callback<SoundResult> done) {
  co_await NextFrame{};
  done(Audio::LoadBank(name));
}

}  // namespace

void Audio::SetOutput(SoundOutput output) { Speakers::Current().SetOutput(output); }

void Audio::Mix(std::span<float> stereo) {
  Mixer* mixer = Speakers::Current().Output();
  // Without an output the buffer is filled with silence, so the caller never plays what was in it
  // before.
  if (!mixer) return std::fill(stereo.begin(), stereo.end(), 0.f);
  if (Scape()) Scape()->Refresh();
  mixer->Mix(stereo);
}

CallbackList<const std::string&>& Audio::OnPosted() {
  // Kept apart from State, so listeners added before Start or left at Shutdown are not dropped
  // with it.
  static PerRun<CallbackList<const std::string&>> listeners;
  return listeners();
}

void Audio::Start() {
  // A second Start keeps the running scape with its banks and emitters.
  if (!Scape()) state().scape = std::make_unique<Soundscape>();
}

void Audio::Shutdown() {
  // Event 0 and no emitter stand for all sounds. This has to precede the reset, which destroys the
  // scape.
  if (Scape()) Scape()->Stop(0, nullptr, 0, FadeCurve::Linear);
  state() = {};
}

bool Audio::IsStarted() { return Scape() != nullptr; }
void Audio::Suspend() { SetPaused(true); }
void Audio::Resume() { SetPaused(false); }

SoundResult Audio::LoadBank(const std::string& name, BankMedia media) {
  if (!Scape()) return SoundResult::Fail;
  auto& banks = Scape()->banks.banks;
  // A bank already held is counted again but not read again; two loads need two unloads.
  if (!banks.contains(name)) {
    auto bank = SoundBank::Load(name);
    if (!bank) {
      state().bankFailed = true;
      return SoundResult::Fail;
    }
    banks[name] = std::move(bank);
  }
  ++state().loadCounts[name];
  // This also runs for a bank loaded before, so one first loaded on demand can have its clips read
  // by a second load, which counts like any other.
  if (media == BankMedia::Preload) {
    for (const auto& [id, event] : banks[name]->events.entries) {
      for (const SoundAction& action : event.value.actions) {
        for (const std::string& clip : action.AllClips()) Speakers::Current().Preload(clip);
      }
    }
  }
  return SoundResult::Success;
}

void Audio::LoadBankLater(const std::string& name, Callback<SoundResult> done) {
  // When not started, the callback runs inside this call instead of in the next frame.
  if (!Scape()) return done(SoundResult::Fail);
  Routines::Start(*Scape(), LoadNextFrame(name, std::move(done)));
}

SoundResult Audio::UnloadBank(const std::string& name) {
  // The check also keeps the count from falling below zero on a surplus unload.
  if (!Scape() || !Scape()->banks.banks.contains(name)) return SoundResult::Fail;
  if (--state().loadCounts[name] == 0) {
    // Forget takes the bank by reference, so it must run before the erase destroys it.
    Scape()->Forget(*Scape()->banks.banks[name]);
    Scape()->banks.banks.erase(name);
  }
  return SoundResult::Success;
}

SoundResult Audio::Register(Ref<Object> object, std::string name) {
  const auto emitter = EmitterOf(object);
  if (!emitter) return SoundResult::Fail;
  // Registering again changes the name and keeps the switches, parameters and position already
  // set.
  emitter->name = std::move(name);
  return SoundResult::Success;
}

void Audio::Unregister(Ref<Object> object) {
  // Switches, parameters and sends go with the emitter; the object starts blank if registered
  // again.
  if (Scape()) Scape()->emitters.erase(IdOf(object));
}

SoundObjectId Audio::IdOf(Ref<Object> object) { return reinterpret_cast<uintptr_t>(object.get()); }

void Audio::SetPosition(Ref<Object> object, Vec3 position, Vec3 forward, Vec3 up) {
  const auto emitter = Registered(object);
  if (!emitter) return;
  emitter->position = position;
  // The x and y of up cross forward: up (0, 1, 0) and forward (0, 0, 1) give (1, 0).
  emitter->right = {up.y * forward.z - up.z * forward.y, up.z * forward.x - up.x * forward.z};
}

void Audio::SetSends(Ref<Object> object, std::vector<AuxSend> sends) {
  if (const auto emitter = Registered(object)) emitter->sends = std::move(sends);
}

void Audio::SetDefaultListeners(std::span<const SoundObjectId> listeners) {
  // With no listeners 0 is stored, which is no live object's address.
  if (Scape()) Scape()->listener = listeners.empty() ? 0 : listeners.front();
}

PlayingId Audio::Post(SoundKey event, Ref<Object> object) {
  const auto emitter = Registered(object);
  // Key 0 means no event and is passed over without an error line.
  if (!emitter || event.id == 0) return 0;
  const auto* entry = Scape()->banks.Find(&SoundBank::events, event);
  if (!entry) {
    Unknown("事件", event);
    return 0;
  }
  Scape()->Run(event.id, entry->value, emitter);
  OnPosted().Raise(entry->name);
  // Incremented before it is returned, so the first id is 1 and 0 remains free for failure.
  return ++state().lastPlayingId;
}

SoundResult Audio::PostTrigger(SoundKey trigger, Ref<Object> object) {
  const auto emitter = Registered(object);
  if (!emitter) return SoundResult::Fail;
  const auto* entry = Scape()->banks.Find(&SoundBank::triggers, trigger);
  if (!entry) return Unknown("触发器", trigger);
  // A trigger runs as an event does, under its own id, but yields no playing id.
  Scape()->Run(trigger.id, entry->value, emitter);
  OnPosted().Raise(entry->name);
  return SoundResult::Success;
}

SoundResult Audio::Execute(EventAction action, SoundKey event, Ref<Object> object,
                           int fadeMilliseconds, FadeCurve curve) {
  const auto emitter = Registered(object);
  if (!emitter || event.id == 0 || action != EventAction::Stop) return SoundResult::Fail;
  if (!Scape()->banks.Find(&SoundBank::events, event)) return Unknown("事件", event);
  // Converted to float before dividing, as 250 ms would otherwise become 0 instead of 0.25 s.
  Scape()->Stop(event.id, emitter.get(), static_cast<float>(fadeMilliseconds) / 1000, curve);
  return SoundResult::Success;
}

void Audio::StopAll(Ref<Object> object) {
  if (const auto emitter = Registered(object)) {
    Scape()->Stop(0, emitter.get(), 0, FadeCurve::Linear);
  }
}

SoundResult Audio::SetState(SoundKey group, SoundKey value) {
  if (!Scape()) return SoundResult::Fail;
  // The value must belong to that group in a loaded bank; otherwise the previous state stays.
  if (!Scape()->banks.GroupHas(&SoundBank::states, group, value)) return Unknown("状态", value);
  Scape()->states[group.id] = value.id;
  return SoundResult::Success;
}

SoundResult Audio::SetSwitch(SoundKey group, SoundKey value, Ref<Object> object) {
  // Does not ask for registration, so a switch can be set first and is kept when the object
  // registers.
  const auto emitter = EmitterOf(object);
  if (!emitter) return SoundResult::Fail;
  if (!Scape()->banks.GroupHas(&SoundBank::switches, group, value)) return Unknown("开关", value);
  emitter->switches[group.id] = value.id;
  return SoundResult::Success;
}

std::optional<float> Audio::Parameter(SoundKey parameter) {
  if (!Scape() || !Scape()->parameters.contains(parameter.id)) return std::nullopt;
  return Scape()->parameters.at(parameter.id);
}

SoundResult Audio::SetParameter(SoundKey parameter, float value) {
  // NaN and infinity are refused before anything is stored, so the last finite value remains.
  if (!Scape() || !std::isfinite(value)) return SoundResult::Fail;
  if (!Scape()->banks.Find(&SoundBank::parameters, parameter)) {
    return Unknown("参数", parameter);
  }
  Scape()->parameters[parameter.id] = value;
  return SoundResult::Success;
}

SoundResult Audio::SetParameter(SoundKey parameter, float value, Ref<Object> object) {
  const auto emitter = EmitterOf(object);
  // The value is kept on the emitter and does not show in Parameter, which reads the scape's own.
  if (!emitter || !std::isfinite(value)) return SoundResult::Fail;
  if (!Scape()->banks.Find(&SoundBank::parameters, parameter)) {
    return Unknown("参数", parameter);
  }
  emitter->parameters[parameter.id] = value;
  return SoundResult::Success;
}

void Audio::MuteBackground(bool mute) {
  // The flag lives in the scape, so a call before Start has no effect and Shutdown discards it.
  if (Scape()) Scape()->backgroundMuted = mute;
}

}  // namespace engine
