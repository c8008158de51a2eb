/*
 * Turns a bank's YAML file into tables of events, buses, echoes, parameters and groups, keyed by
 * the hash of their names. Load runs the parsed file through a Reader, and SoundEvent::Read checks
 * an action before keeping it. Later ClipsFor and GainAt pick an action's clips and gain from a
 * group's value or a parameter.
 */
#include "engine/audio/bank.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/content.h"

namespace engine {

void SoundAction::Describe(Type<SoundAction>& type) {
  type.Field("play", &SoundAction::play)
      .Field("by", &SoundAction::by)
      .Field("cases", &SoundAction::cases)
      .Field("bus", &SoundAction::bus)
      .Field("volume", &SoundAction::volume)
      .Field("vary", &SoundAction::vary)
      .Field("fade", &SoundAction::fade)
      .Field("loop", &SoundAction::loop)
      .Field("alone", &SoundAction::alone)
      .Field("parameter", &SoundAction::parameter)
      .Field("curve", &SoundAction::curve)
      .Field("duck", &SoundAction::duck)
      .Field("stop", &SoundAction::stop)
      .Field("stopBus", &SoundAction::stopBus)
      .Field("mute", &SoundAction::mute)
      .Field("unmute", &SoundAction::unmute);
}

// Cases are compared by id, as the value arrives as a number. A value without a case falls back to
// `play`, which is empty when only cases were given.
const std::vector<std::string>& SoundAction::ClipsFor(SoundId value) const {
  for (const auto& [name, clips] : cases) {
    if (SoundIdOf(name) == value) return clips;
  }
  return play;
}

std::vector<std::string> SoundAction::AllClips() const {
  std::vector<std::string> all = play;
  for (const auto& [name, clips] : cases) all.insert(all.end(), clips.begin(), clips.end());
  return all;
}

// With points (0, 0) and (100, 1), a value of 25 gives 0.25, while -5 takes the first point's 0
// and 100 the last point's 1.
float SoundAction::GainAt(float value) const {
  if (curve.empty()) return 1;
  const auto after =
      std::find_if(curve.begin(), curve.end(), [value](Vec2 point) { return point.x > value; });
  if (after == curve.begin()) return after->y;
  const Vec2 before = *(after - 1);
  if (after == curve.end()) return before.y;
  // `after` is the first point to the right of the value, so before.x <= value < after.x and the
  // divisor is above zero.
  return Lerp(before.y, after->y, (value - before.x) / (after->x - before.x));
}

void SoundEvent::Read(Reader& reader, const Data& data) {
  Reader::ForEachItem(data, [&](const Data& item) {
    SoundAction action;
    action.where = item.where;
    // A bare string is short for an action that plays that one clip, with the other fields at
    // their defaults.
    if (item.IsScalar()) {
      action.play = {item.text};
    } else {
      reader.Read(item, action);
    }
    const auto outOfOrder = [](Vec2 a, Vec2 b) { return a.x >= b.x; };
    // The comparison is >=, so two points at the same x are refused as well. A failed check
    // returns before push_back, and the action is not kept.
    if (std::adjacent_find(action.curve.begin(), action.curve.end(), outOfOrder) !=
        action.curve.end()) {
      return reader.Fail(item, "曲线的点必须从左到右排列");
    }
    if (action.parameter.empty() != action.curve.empty()) {
      return reader.Fail(item, "`parameter` 与 `curve` 须同时给出");
    }
    if (action.by.empty() != action.cases.empty()) {
      return reader.Fail(item, "`by` 与 `cases` 须同时给出");
    }
    if (action.volume < 0 || action.fade < 0 || action.vary < 0 || action.vary > 0.5f) {
      return reader.Fail(item, "`volume` 与 `fade` 从 0 起，`vary` 在 0 到 0.5 之间");
    }
    actions.push_back(std::move(action));
  });
}

void SoundBus::Describe(Type<SoundBus>& type) {
  type.Field("volume", &SoundBus::volume).Field("background", &SoundBus::background);
}

void SoundEcho::Describe(Type<SoundEcho>& type) {
  type.Field("delay", &SoundEcho::delay).Field("feedback", &SoundEcho::feedback);
}

void SoundBank::Describe(Type<SoundBank>& type) {
  type.Field("events", &SoundBank::events)
      .Field("triggers", &SoundBank::triggers)
      .Field("buses", &SoundBank::buses)
      .Field("auxBuses", &SoundBank::auxBuses)
      .Field("parameters", &SoundBank::parameters)
      .Field("states", &SoundBank::states)
      .Field("switches", &SoundBank::switches);
}

std::shared_ptr<const SoundBank> SoundBank::Load(std::string_view name) {
  const std::string path = fmt::format("Banks/{}.bank.yaml", name);
  const Data* data = Content::ReadData(path);
  if (!data) {
    // Only absence is logged here; a file that exists but gives no data returns null with no line
    // from this function.
    if (!Content::Exists(path)) Log::Error("{}：缺少声音库", path);
    return nullptr;
  }
  auto bank = std::make_shared<SoundBank>();
  Reader::Job job;
  Reader(job).Read(*data, *bank);
  return bank;
}

std::vector<std::string> SoundBank::Names() {
  constexpr std::string_view kFolder = "Banks/", kSuffix = ".bank.yaml";
  std::vector<std::string> names;
  for (const std::string& path : Content::List(kSuffix)) {
    if (!path.starts_with(kFolder)) continue;
    // "Banks/Main.bank.yaml" has 20 characters; without the 6 in front and the 10 behind, "Main"
    // is left.
    names.push_back(path.substr(kFolder.size(), path.size() - kFolder.size() - kSuffix.size()));
  }
  return names;
}

bool SoundBankSet::GroupHas(SoundTable<std::vector<std::string>> SoundBank::*table, SoundKey group,
                            SoundKey value) const {
  // The values come from the first bank, in name order, that holds the group. An unknown group
  // gives false.
  const auto* entry = Find(table, group);
  return entry && std::any_of(entry->value.begin(), entry->value.end(),
                              [&](const std::string& name) { return SoundIdOf(name) == value.id; });
}

}  // namespace engine
