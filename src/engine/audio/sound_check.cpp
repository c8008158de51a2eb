/*
 * Checks the sound banks, their clips and the events posted by code, and then the sound names in
 * scene data as they are read. CheckSoundContent fills everyBank, and ReadSoundName looks names up
 * only once that is filled; before, it checks just their form. The banks are all loaded before the
 * first is checked, so one may refer to events, buses and parameters of another.
 */
#include "engine/audio/sound_check.h"

#include <fmt/core.h>

#include <set>

#include "engine/audio/bank.h"
#include "engine/audio/clip.h"
#include "engine/core/per_run.h"
#include "engine/core/strings.h"
#include "engine/io/content.h"

namespace engine {

namespace {

constexpr std::string_view kBankFolder = "Banks/";
constexpr std::string_view kBankSuffix = ".bank.yaml";
// Made by the build from the game's sources: "FILE LINE EVENT" on each line.
constexpr std::string_view kPostedByCode = "Banks/posted-by-code.txt";

PerRun<std::optional<SoundBankSet>> everyBank;

bool Holds(const SoundBankSet& set, SoundKind kind, const std::string& name) {
  const std::vector<std::string> parts = Split(name, '/');
  switch (kind) {
    case SoundKind::Event: return set.Find(&SoundBank::events, name);
    case SoundKind::Trigger: return set.Find(&SoundBank::triggers, name);
    case SoundKind::Parameter: return set.Find(&SoundBank::parameters, name);
    case SoundKind::AuxBus: return set.Find(&SoundBank::auxBuses, name);
    // Front and back are group and value, as ReadSoundName lets only two-part names through for
    // states and switches.
    case SoundKind::State: return set.GroupHas(&SoundBank::states, parts.front(), parts.back());
    case SoundKind::Switch: return set.GroupHas(&SoundBank::switches, parts.front(), parts.back());
    case SoundKind::Bank: return set.banks.contains(name);
  }
  return false;
}

std::string NotHeld(std::string_view kind, std::string_view name) {
  return fmt::format("没有声音库包含{}“{}”", kind, name);
}

// One checker must serve all banks, because it remembers where an event or trigger was first
// defined and which clips it has opened. It keeps only a reference to the set, which has to
// outlive it.
class BankChecker {
 public:
  explicit BankChecker(const SoundBankSet& set) : set_(set) {}

  void Check(const SoundBank& bank) {
    for (const auto& [id, bus] : bank.buses.entries) {
      Expect(&SoundBank::parameters, "参数", bus.value.volume, bus.where);
    }
    for (const auto* table : {&bank.events, &bank.triggers}) {
      for (const auto& [id, event] : table->entries) {
        // Events and triggers share this map, so a trigger named like an event is reported too.
        // The key is the id, so different names from separate tables also clash when they hash
        // alike.
        const auto [first, isNew] = defined_.try_emplace(id, event.where);
        if (!isNew) {
          ReportContentError(event.where, event.name + " 也在 " + first->second.Text());
        }
        for (const SoundAction& action : event.value.actions) Check(action);
      }
    }
  }

 private:
  template <class T>
  void Expect(SoundTable<T> SoundBank::*table, std::string_view kind, const std::string& name,
              const Location& where) const {
    // An empty name means that the field was not given, which is no error.
    if (!name.empty() && !set_.Find(table, name)) ReportContentError(where, NotHeld(kind, name));
  }

  void Check(const SoundAction& action) {
    // The bus is "Sound" unless an action names another, so that default has to exist in some bank
    // as well.
    for (const auto& buses :
         {action.stopBus, action.mute, action.unmute, {action.bus, action.duck}}) {
      for (const std::string& bus : buses) Expect(&SoundBank::buses, "辅助总线", bus, action.where);
    }
    for (const std::string& event : action.stop) {
      Expect(&SoundBank::events, "事件", event, action.where);
    }
    Expect(&SoundBank::parameters, "参数", action.parameter, action.where);
    for (const auto& [value, clips] : action.cases) {
      // `by` does not tell which kind of group it names, so a value found in either kind will do.
      if (!set_.GroupHas(&SoundBank::states, action.by, value) &&
          !set_.GroupHas(&SoundBank::switches, action.by, value)) {
        ReportContentError(action.where, NotHeld("状态或开关", action.by + "/" + value));
      }
    }
    for (const std::string& clip : action.AllClips()) {
      // A clip is opened only on first sight, so a bad one is reported once, at the action that
      // used it first.
      if (clips_.insert(clip).second) CheckClip(Clip::PathOf(clip), action.where);
    }
  }

  static void CheckClip(const std::string& path, const Location& where) {
    const auto clip = std::make_shared<Clip>();
    if (auto bytes = Content::Read(path)) {
      clip->bytes = std::move(*bytes);
      // Opening tests the headers, format and length without decoding the whole clip.
      if (!ClipStream::Open(clip, false)) ReportContentError(where, path + " 已损坏");
    } else {
      ReportContentError(where, "没有声音片段 " + path);
    }
  }

  const SoundBankSet& set_;
  std::map<SoundId, Location> defined_;
  std::set<std::string> clips_;
};

void CheckEventsPostedByCode(const SoundBankSet& set) {
  // A missing list counts as empty and reports nothing.
  for (const std::string& line : Split(Content::Read(kPostedByCode).value_or(""), '\n')) {
    const std::vector<std::string> words = Split(line, ' ');
    // The count is tested first, as words[2] exists only then; blank lines drop out here too.
    if (words.size() != 3 || Holds(set, SoundKind::Event, words[2])) continue;
    ReportContentError({std::make_shared<std::string>(words[0]), ParseInt(words[1]).value_or(0)},
                       NotHeld("事件", words[2]));
  }
}

}  // namespace

void CheckSoundContent() {
  // A repeated check starts from an empty set.
  SoundBankSet& set = everyBank().emplace();
  for (std::string name : Content::List(kBankSuffix)) {
    if (!name.starts_with(kBankFolder)) {
      ReportContentError({std::make_shared<std::string>(name), 1}, "声音库应放在 Banks/ 中");
      continue;
    }
    // "Banks/Main.bank.yaml" becomes "Banks/Main" and then "Main", the form that Load takes.
    name.erase(name.size() - kBankSuffix.size()).erase(0, kBankFolder.size());
    if (auto bank = SoundBank::Load(name)) set.banks[name] = std::move(bank);
  }
  BankChecker checker(set);
  for (const auto& [name, bank] : set.banks) checker.Check(*bank);
  CheckEventsPostedByCode(set);
}

std::string ReadSoundName(Reader& reader, const Data& data, SoundKind kind) {
  // The order must follow SoundKind, whose value is the index.
  static constexpr const char* kKinds[] = {"事件", "触发器",   "参数", "状态",
                                           "开关", "辅助总线", "名称"};
  // Empty text gives an empty name without a failure, so a scene may leave the field blank.
  if (!reader.Expect(data, Data::Kind::Scalar) || data.text.empty()) return {};
  const bool grouped = kind == SoundKind::State || kind == SoundKind::Switch;
  if (grouped && Split(data.text, '/').size() != 2) {
    reader.Fail(data, "应为 组/值");
    return {};
  }
  if (everyBank() && !Holds(*everyBank(), kind, data.text)) {
    reader.Fail(data, NotHeld(kKinds[static_cast<int>(kind)], data.text));
    return {};
  }
  return data.text;
}

}  // namespace engine
