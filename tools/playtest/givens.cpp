// The `given` lines: how the game is started, and what its save holds.
#include <map>

#include "data/player/achievement_manager.h"
#include "data/player/game_sub_data.h"
#include "data/player/user_data.h"
#include "engine/io/files.h"
#include "input_ui/config.h"
#include "playtest/player.h"
#include "shell/zub.h"

namespace play {
namespace {

using namespace game;

GameData& Progress() { return GameSubData::Instance().gameData; }

// With several levels on one line, each is entered in turn and the last is left as the current
// one.
void GiveLevel(Words& words) {
  const std::string level = words.Take();
  UserData::EnterLevel(level);
  UserData::SetCurrentLevel(level);
  // Nobody leaves the first room without the diary.
  if (level != Config::Story1 && level != Config::FIRST_LEVEL) Progress().GetBook();
}

// With the first-time animation of that name, which a player would have seen.
void GiveFlag(Words& words) {
  const GameId flag = TakeEnum<GameId>(words);
  UserData::UnlockGame(flag);
  // The two enums are matched by spelling alone. A flag that shares its name with no animation is
  // just unlocked, and `unseen-flag` leaves this step out for those that do.
  if (const auto seen = ParseEnum<AnimationId>(EnumName(flag))) UserData::AnimationPlayed(*seen);
}

// The cat's room follows from a seed and is not set directly, so seeds 1, 2, 3 and so on are tried
// until the game reports the wanted room. If the cat is there already, the seed stays as it was.
void HideCat(Words& words) {
  const std::string level = words.Take();
  for (int seed = 1; Zub::CurrentCatLevel() != level; ++seed) {
    // Seed 1000 is still set and compared, since this throws only when the loop comes round with
    // 1001.
    if (seed > 1000) throw Failure("the cat cannot hide in level " + level);
    UserData::SetRandomCatSeed(seed);
  }
}

// Takes two words a run, a key and its value, so a line with two pairs runs it twice.
void GiveExtra(Words& words) {
  const auto key = TakeEnum<ExtraKey>(words);
  UserData::SetExtraData(key, words.Take());
}

void GiveAlbum(Words&) {
  Progress().GetPhotoBook();
  Progress().UnlockPhotoPiece();
}

// Each is run once for every word that follows it on the line.
const std::map<std::string, void (*)(Words&)> kSaved{
    {"level", GiveLevel},
    {"flag", GiveFlag},
    {"extra", GiveExtra},
    {"cat-in", HideCat},
    {"album", GiveAlbum},
    {"diary", [](Words&) { Progress().GetBook(); }},
    {"unseen-flag", [](Words& w) { UserData::UnlockGame(TakeEnum<GameId>(w)); }},
    {"seen", [](Words& w) { UserData::AnimationPlayed(TakeEnum<AnimationId>(w)); }},
    {"prop", [](Words& w) { UserData::AddProp(TakeEnum<PropId>(w)); }},
    {"entered", [](Words& w) { UserData::EnterLevel(w.Take()); }},
    {"cat", [](Words& w) { UserData::EnterCat(w.Take()); }},
    {"pill", [](Words& w) { Progress().GetOnePill(RoundToInt(w.TakeNumber())); }},
    {"scientist", [](Words& w) { Progress().FoundScientist(TakeEnum<ScientistId>(w)); }},
    {"piece", [](Words& w) { Progress().GetOnePhotoPiece(w.Take(), true); }},
    {"photo", [](Words& w) { Progress().UnlockPhoto(w.Take()); }},
    {"achievement",
     [](Words& w) {
       AchievementManager::GetInstance().UnlockAchievement(TakeEnum<AchievementId>(w));
     }},
};

// The date and the time are two words, so the whole rest of the line is parsed.
void SetClock(Player& player, Words& words) {
  const std::optional<DateTime> clock = DateTime::Parse(words.TakeRest());
  if (!clock) throw Failure("expected a time such as 2026-05-16 20:30");
  player.clock = *clock;
}

void SetEdition(Player& player, Words& words) {
  player.options.edition = words.Take();
  if (!app::kEditions.contains(player.options.edition)) {
    throw Failure("expected desktop, global or china");
  }
}

// Writes at once, when the line is read. The folder is made first because the path may lead into
// one that does not exist yet.
void WriteFile(Player& player, Words& words) {
  const std::string path = player.options.dataDir + "/" + words.Take();
  Files::CreateFolder(Files::FolderOf(path));
  Files::Replace(path, words.TakeRest());
}

void UseTestContent(Player& player, Words&) {
  player.options.content.push_back(app::FindContent("test-content"));
}

// Brings the test content along, so a script need not ask for it on another line.
void StartInScene(Player& player, Words& words) {
  UseTestContent(player, words);
  player.options.firstScene = words.Take();
}

// These act on the player as soon as their line is read, and run once. Those in kSaved are queued
// in player.saved instead.
const std::map<std::string, void (*)(Player&, Words&)> kSettings{
    {"clock", SetClock},
    {"file", WriteFile},
    {"test-content", UseTestContent},
    {"scene", StartInScene},
    {"edition", SetEdition},
    {"language", [](Player& p, Words& w) { p.options.locale = w.Take(); }},
    {"service", [](Player& p, Words& w) { p.options.service = w.Take(); }},
    {"window", [](Player& p, Words& w) { p.options.window = app::ParseWindowSize(w.Take()); }},
    {"dev", [](Player& p, Words&) { p.options.dev = true; }},
    {"touch", [](Player& p, Words&) { p.byTouch = true; }},
    {"restless", [](Player& p, Words&) { p.restless = true; }},
};

}  // namespace

// Settings are looked up first, so a name in both tables would count as a setting. An unknown name
// fails here, but a wrong argument to a saved one shows only when its queued function runs.
void DoGiven(Player& player, Words& words) {
  const std::string what = words.Take();
  if (const auto setting = kSettings.find(what); setting != kSettings.end()) {
    return setting->second(player, words);
  }
  const auto saved = kSaved.find(what);
  if (saved == kSaved.end()) throw Failure(fmt::format("'{}' cannot be given", what));
  // These two take no words, so they are handed an empty line. With words left on it, the loop
  // below would never find it used up. Another entry in kSaved that takes nothing has to be named
  // here too.
  const bool takesWords = what != "album" && what != "diary";
  // Name, function and text are captured by value, because `words` belongs to the caller and this
  // runs later.
  player.saved.emplace_back(
      [what, give = saved->second, line = takesWords ? words.TakeRest() : ""] {
        try {
          // The test comes after the call, so an empty line still runs the function once, as
          // `diary` needs. `flag A B` runs GiveFlag twice, first taking A, then B.
          Words rest(line);
          do {
            give(rest);
          } while (!rest.Empty());
        } catch (const Failure& failure) {
          // The save is written at the first step, so the step at fault must be named here.
          throw Failure(fmt::format("in `given {} {}` above: {}", what, line, failure.what()));
        }
      });
}

}  // namespace play
