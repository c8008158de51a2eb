// What is sounding now, and everything that decides how loud: buses, groups, parameters and places.
// `Audio` is its public face.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/bank.h"
#include "engine/audio/mixer.h"
#include "engine/core/random.h"

namespace engine {

// A scene object as the sounds on it know it. They keep it after the object has gone.
struct Emitter {
  Ref<Object> object;
  std::optional<std::string> name;  // Set while it is registered.
  std::optional<Vec3> position;
  Vec2 right{1, 0};
  std::map<SoundId, SoundId> switches;
  std::map<SoundId, float> parameters;
  std::vector<AuxSend> sends;
};

class Soundscape : public Tracked {
 public:
  Soundscape();
  ~Soundscape() override;

  // Carries out an event's or a trigger's actions.
  void Run(SoundId id, const SoundEvent& event, const std::shared_ptr<Emitter>& emitter);
  // Stops the sounds of one event, or of all with id 0; on one emitter, or on all with null.
  void Stop(SoundId event, const Emitter* emitter, float seconds, FadeCurve curve);
  // Ends the sounds that play from a bank, which is about to go.
  void Forget(const SoundBank& bank);
  // Brings the mixer up to date.
  void Refresh();

  SoundBankSet banks;
  std::map<SoundObjectId, std::shared_ptr<Emitter>> emitters;
  SoundObjectId listener = 0;
  std::map<SoundId, SoundId> states;
  std::map<SoundId, float> parameters;
  bool backgroundMuted = false;

 private:
  struct Sound {
    SoundId event = 0;
    const SoundAction* action = nullptr;
    std::shared_ptr<Emitter> emitter;
    SoundId choice = 0;  // The value of the action's group that its clip was picked for.
    Mixer::VoiceId voice = 0;
    double startTime = 0;
    bool stopping = false;
  };

  void Step();
  void Play(SoundId event, const SoundAction& action, const std::shared_ptr<Emitter>& emitter);
  void StartVoice(Sound& sound);
  static void Stop(Sound& sound, float seconds, FadeCurve curve = FadeCurve::Linear);
  SoundId Choice(const Sound& sound) const;
  float Parameter(SoundKey name, const Emitter& emitter) const;
  float BusGain(SoundKey name, const Emitter& emitter) const;
  float Pan(const Emitter& emitter) const;
  Mixer::Levels LevelsOf(const Sound& sound);

  std::vector<Sound> sounds_;
  std::set<SoundId> mutedBuses_;
  std::map<SoundId, float> duckGains_;
  std::map<SoundId, size_t> echoes_;
  std::map<SoundId, size_t> lastTake_;
  // Its own generator, so that a run plays out the same with and without a sound card.
  Random random_;
};

}  // namespace engine
