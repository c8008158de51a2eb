/*
 * Logs in over saves that are damaged in many ways and checks which file the game goes on from.
 * Each case puts a save and its backups on disk, logs in through the same flow as the login page,
 * and then looks for a key that only one of the files holds. The first attempt may end by
 * reporting damage, and a second one on the same flow then has to succeed. What counts afterwards
 * is whether a damaged file was set aside, which data was loaded and whether there is a game to
 * continue.
 */
#include <sys/stat.h>

#include <filesystem>

#include "data/player/game_sub_data.h"
#include "data/tables/config_manager.h"
#include "startup/login/login_flow.h"
#include "support/save_test.h"

namespace game {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

class Login : public SaveTest {
 protected:
  // Logs in as the login page does, and once more when the first attempt finds a damaged save.
  // Gives whether it did.
  bool LogIn() {
    Content::MountText("Config/book.csv", "ID,OpenDefault\na,1");
    ConfigManager::Init();
    // One flow serves both attempts, since it is the flow that remembers finding a damaged save.
    const auto flow = LoginFlow::CreateLoginFlow(false);
    bool loggedIn = false;
    const auto attempt = [&] { flow->StartLogin([&] { loggedIn = true; }, [](Text) {}); };
    attempt();
    // Asked only after a failed attempt, so a login that succeeds at once never counts as damaged.
    const bool damaged = !loggedIn && flow->FoundDamagedSave();
    if (damaged) attempt();
    EXPECT_TRUE(loggedIn);
    // Only after the login, so that the game's data is read from the store that was finally
    // chosen.
    SaveDataManager::Default().RegisterSubData(GameSubData::Instance());
    return damaged;
  }

  size_t SetAside() const {
    const std::string damaged = folder / "savedatas_damaged";
    // The folder may not exist when nothing was damaged, which counts as no files.
    return Files::FolderExists(damaged) ? Files::ListFiles(damaged).size() : 0;
  }
};

// The backups are written oldest first, an hour apart, under names of their own.
struct DamagedSave {
  const char* what;
  // Writes the case to the path given. A function and not plain bytes, as a case may also be a
  // pipe or a link.
  std::function<void(const std::string& path)> put;
  std::vector<std::string> backups;
  bool saysDamaged;
  const char* goesOnFrom;  // the key that only that file holds, or "" for an empty store
};

TEST_F(Login, ADamagedSaveIsSaidSetAsideAndReplacedByTheNewestBackupThatCanBeRead) {
  // The second text breaks off inside the word true, so the store around it can be read but the
  // record cannot.
  const std::string record = R"({"hasGameData":true})", unreadable = R"({"hasGameData":tr)";
  // The keys File, Backup and Bad serve as marks that tell, after the login, where the loaded data
  // came from.
  const std::string good = Bytes({{"Backup", "1"}, {"GameData", record}});
  const std::string bad = Bytes({{"Bad", "1"}, {"GameData", unreadable}});
  // The returned function holds its own copy of the bytes, as it runs long after this call.
  const auto bytes = [](const std::string& bytes) { return [=](Text path) { Put(path, bytes); }; };
  const auto text = [&](Text json) { return bytes(Zubworks::StringToBytes(json)); };

  // A readable backup replaces a damaged save. Without one, the game keeps whatever the save
  // itself still gives, or starts empty. The pipe and the endless device also show that a login
  // neither waits for a writer nor reads without end.
  const DamagedSave cases[] = {
      {"sound", bytes(Bytes({{"File", "1"}, {"GameData", record}})), {good}, false, "File"},
      {"an unreadable record",
       bytes(Bytes({{"File", "1"}, {"GameData", unreadable}})),
       {good},
       true,
       "Backup"},
      {"an unreadable record, as the newest backup's", text("{"), {good, bad}, true, "Backup"},
      {"an unreadable record, alone",
       bytes(Bytes({{"File", "1"}, {"GameData", unreadable}})),
       {bad},
       true,
       "File"},
      {"no record, though a room was entered",
       bytes(Bytes({{"File", "1"}, {"CurrentLevel", "7"}})),
       {good},
       true,
       "Backup"},
      {"no record, though a room was entered, alone",
       bytes(Bytes({{"File", "1"}, {"CurrentLevel", "7"}})),
       {},
       true,
       "File"},
      // Which a developer's save may hold, so it is mended in place.
      {"a record that lost its game",
       bytes(Bytes({{"File", "1"}, {"CurrentLevel", "7"}, {"GameData", R"({"hasGameDat":true})"}})),
       {good},
       false,
       "File"},
      {"zeros", bytes(std::string(256, '\0')), {good}, true, "Backup"},
      {"zeros, alone", bytes(std::string(256, '\0')), {Bytes({})}, false, ""},
      {"null", text("null"), {good}, true, "Backup"},
      {"an empty text, alone", text(""), {}, false, ""},
      {"no object", text("[1]"), {good}, true, "Backup"},
      {"a pipe", [](Text path) { mkfifo(path.c_str(), 0600); }, {good}, true, "Backup"},
      {"a link to an endless device",
       [](Text path) { fs::create_symlink("/dev/zero", path); },
       {},
       true,
       ""},
  };
  for (const DamagedSave& save : cases) {
    SCOPED_TRACE(save.what);
    Restart();
    // Leftovers of the case before would count as backups or as files set aside.
    for (const char* below : {"savedatas", "savedatas_backup", "savedatas_damaged"}) {
      Files::DeleteFolder(folder / below);
    }
    Files::CreateFolder(folder / "savedatas");
    save.put(saveFile);
    for (size_t i = 0; i < save.backups.size(); ++i) {
      const std::string backup = folder / fmt::format("savedatas_backup/savedata_202311{}.sav", i);
      Put(backup, save.backups[i]);
      // With two backups the first becomes two hours old and the second one hour, so the last in
      // the list is the newest.
      fs::last_write_time(
          backup, fs::last_write_time(backup) - std::chrono::hours(save.backups.size() - i));
    }

    EXPECT_EQ(LogIn(), save.saysDamaged);
    EXPECT_EQ(SetAside(), save.saysDamaged ? 1u : 0u);
    for (const char* key : {"File", "Backup", "Bad"}) {
      // For an empty store none of the three keys may be found.
      EXPECT_EQ(SaveDataManager::HasData(key), key == std::string(save.goesOnFrom)) << key;
    }
    // Continue is lit whenever there is a game to go on with.
    EXPECT_EQ(GameSubData::Instance().gameData.hasGameData, *save.goesOnFrom != '\0');
    // The content of an unreadable backup must not reach the save, even when there is no better
    // one.
    EXPECT_EQ(Saved().count("Bad"), 0u);
    // Damaged cases may log errors; they are dropped here so that they do not carry over into the
    // next case.
    TakeErrors();
  }
}

}  // namespace
}  // namespace game
