// Sound events. Game code says what happened, and on which object; the banks say how that sounds.
// A name that no loaded bank holds is reported once and does nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/sound_key.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Object;

// With `Manual` the sound advances only through `Audio::Mix`.
enum class SoundOutput { None, Card, Manual };
enum class SoundResult { Success = 1, Fail = 2 };
enum class EventAction { Stop };
// Clips are read when first played, or else with their bank.
enum class BankMedia { OnDemand, Preload };

using PlayingId = uint32_t;  // 0: nothing was posted.
using SoundObjectId = uint64_t;

struct AuxSend {
  SoundId auxBus;
  float level;
};

class Audio {
 public:
  // For the program to call once, before any sound. Without an output events are only announced.
  static void SetOutput(SoundOutput output);
  // Fills `stereo` with the next stretch of the `Manual` output, at 44100 frames a second.
  static void Mix(std::span<float> stereo);
  // Raised with the name of each event or trigger that is posted.
  static CallbackList<const std::string&>& OnPosted();

  // Nothing below has any effect outside `Start` and `Shutdown`.
  static void Start();
  static void Shutdown();
  static bool IsStarted();
  static void Suspend();
  static void Resume();

  // Loads are counted: a bank goes, and its sounds end, with its last unload.
  static SoundResult LoadBank(const std::string& name, BankMedia media = BankMedia::OnDemand);
  // Loads in the next frame and then reports.
  static void LoadBankLater(const std::string& name, Callback<SoundResult> done);
  static SoundResult UnloadBank(const std::string& name);

  // Events are posted on registered objects. Their sounds play on after they are unregistered.
  static SoundResult Register(Ref<Object> object, std::string name);
  static void Unregister(Ref<Object> object);
  static SoundObjectId IdOf(Ref<Object> object);
  // An object that was never placed is heard in the middle, wherever the listener is.
  static void SetPosition(Ref<Object> object, Vec3 position, Vec3 forward, Vec3 up);
  static void SetSends(Ref<Object> object, std::vector<AuxSend> sends);
  // There is one pair of ears: the first of these.
  static void SetDefaultListeners(std::span<const SoundObjectId> listeners);

  static PlayingId Post(SoundKey event, Ref<Object> object);
  static SoundResult PostTrigger(SoundKey trigger, Ref<Object> object);
  static SoundResult Execute(EventAction action, SoundKey event, Ref<Object> object,
                             int fadeMilliseconds, FadeCurve curve);
  static void StopAll(Ref<Object> object);

  static SoundResult SetState(SoundKey group, SoundKey value);
  static SoundResult SetSwitch(SoundKey group, SoundKey value, Ref<Object> object);
  static SoundResult SetParameter(SoundKey parameter, float value);
  static SoundResult SetParameter(SoundKey parameter, float value, Ref<Object> object);
  // What it was last set to for all objects; none if never.
  static std::optional<float> Parameter(SoundKey parameter);
  // Silences the buses marked `background`, whatever their events have muted or unmuted.
  static void MuteBackground(bool mute);
};

}  // namespace engine
