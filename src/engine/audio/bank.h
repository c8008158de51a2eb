// A sound bank: the data file that says what each event does. The format is in docs/sound.md.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_key.h"
#include "engine/scene/type.h"

namespace engine {

// One thing an event does: it plays a clip, stops sounds, or mutes a bus.
struct SoundAction {
  static void Describe(Type<SoundAction>& type);

  bool Plays() const { return !play.empty() || !by.empty(); }
  // The clips to choose from while the group `by` has that value.
  const std::vector<std::string>& ClipsFor(SoundId value) const;
  std::vector<std::string> AllClips() const;
  // The gain that `curve` gives for a value of `parameter`.
  float GainAt(float value) const;

  std::vector<std::string> play;
  std::string by;
  std::map<std::string, std::vector<std::string>> cases;
  std::string bus = "Sound";
  float volume = 1;
  float vary = 0;
  float fade = 0;
  bool loop = false;
  bool alone = false;
  std::string parameter;
  std::vector<Vec2> curve;
  std::string duck;
  std::vector<std::string> stop, stopBus, mute, unmute;
  Location where;
};

struct SoundEvent {
  void Read(Reader& reader, const Data& data);
  std::vector<SoundAction> actions;
};

struct SoundBus {
  static void Describe(Type<SoundBus>& type);
  std::string volume;  // A parameter that runs from 0 to 100.
  bool background = false;
};

struct SoundEcho {
  static void Describe(Type<SoundEcho>& type);
  float delay = 0.1f;
  float feedback = 0.3f;
};

// A bank's entries of one kind, by the id of their name.
template <class T>
struct SoundTable {
  struct Entry {
    std::string name;
    Location where;
    T value{};
  };

  void Read(Reader& reader, const Data& data) {
    if (!reader.Expect(data, Data::Kind::Map)) return;
    for (const Data& item : data.items) {
      Entry& entry = entries[SoundIdOf(item.key)] = {item.key, item.where};
      reader.Read(item, entry.value);
    }
  }

  std::map<SoundId, Entry> entries;
};

struct SoundBank {
  static void Describe(Type<SoundBank>& type);
  // Reads "Banks/<name>.bank.yaml". Null, after one error line, when it is missing or no YAML.
  static std::shared_ptr<const SoundBank> Load(std::string_view name);
  // Of every bank in Banks/, sorted.
  static std::vector<std::string> Names();

  SoundTable<SoundEvent> events, triggers;
  SoundTable<SoundBus> buses;
  SoundTable<SoundEcho> auxBuses;
  SoundTable<float> parameters;
  // A group starts at its first value.
  SoundTable<std::vector<std::string>> states, switches;
};

// Banks by name, searched together.
struct SoundBankSet {
  template <class T>
  const typename SoundTable<T>::Entry* Find(SoundTable<T> SoundBank::*table, SoundKey key) const {
    for (const auto& named : banks) {
      const auto& entries = (*named.second.*table).entries;
      if (const auto found = entries.find(key.id); found != entries.end()) return &found->second;
    }
    return nullptr;
  }
  bool GroupHas(SoundTable<std::vector<std::string>> SoundBank::*table, SoundKey group,
                SoundKey value) const;

  std::map<std::string, std::shared_ptr<const SoundBank>, std::less<>> banks;
};

}  // namespace engine
