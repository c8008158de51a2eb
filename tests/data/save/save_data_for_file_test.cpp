/*
 * Drives the file-backed store through first loads, saves, backups, damage and recovery, mostly by
 * placing bytes on disk and then loading them. The rule behind the tests is that a damaged or
 * unreadable save is never lost: it stays where it is or is set aside whole. A store reports
 * damage when it loads, and RecoverDamagedFile is called before the load that is to succeed. Tests
 * that count `call` upwards repeat one operation with a failure at each successive file call,
 * until a round runs through without one.
 */
#include <sys/stat.h>

#include <filesystem>

#include "support/failing_files.h"
#include "support/save_test.h"

namespace game {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveFile : public SaveTest {
 protected:
  // Moves the write time back, as recovery ranks backups by it.
  void PutBackup(Text name, Text bytes, int hoursOld) {
    const std::string path = folder / ("savedatas_backup/" + name);
    Put(path, bytes);
    std::filesystem::last_write_time(
        path, std::filesystem::last_write_time(path) - std::chrono::hours(hoursOld));
  }
  std::vector<std::string> SetAside() const {
    std::vector<std::string> contents;
    // No folder means that nothing was set aside, which is not an error here.
    if (!Files::FolderExists(folder / "savedatas_damaged")) return contents;
    for (Text path : Files::ListFiles(folder / "savedatas_damaged"))
      contents.push_back(Files::Read(path));
    return contents;
  }

  // Where a load during these tests puts its backup. The name is made from the time down to the
  // minute, so a later load in that minute writes to the same file.
  const std::string backup = folder / "savedatas_backup/savedata_20243795.sav";
  const Values old{{"k", "old"}};
  // The first byte announces 127 bytes of text but five follow, as in a file that was cut off.
  const std::string damaged = "\x7F{\"k\":";
};

TEST_F(SaveFile, FirstLoadCreatesTheFileAndLaterOnesBackItUp) {
  OpenStore()->SetFloat("third", 1 / 3.f);
  // The new value is still in memory; the file has the empty object: one length byte, two of text
  // and 253 zeros make 256.
  EXPECT_EQ(Files::Read(saveFile), "\x02{}" + std::string(253, '\0'));
  EXPECT_FALSE(Files::FolderExists(folder / "savedatas_backup"));

  // Quitting writes the value, so the next load finds data worth a backup.
  Restart();
  EXPECT_EQ(OpenStore()->GetString("third", ""), "0.3333333");
  EXPECT_EQ(Files::Read(backup), Bytes({{"third", "0.3333333"}}));
}

TEST_F(SaveFile, EveryFailureOfASaveLeavesOldOrNewAndIsReportedAndRetried) {
  const Values fresh{{"k", "new"}};
  int call = 1;
  for (bool failed = true; failed; ++call) {
    SCOPED_TRACE(call);
    Put(saveFile, Bytes(old));
    // Opened before the failures begin, so that `call` counts the file calls of the save alone.
    const auto store = OpenStore();
    std::string reports;
    store->OnSaveSuccessHandle.Add([&](Text) { reports += "saved "; });
    store->OnSaveErrorHandle.Add([&](Text, Text) { reports += "failed "; });
    store->SetString("k", "new");
    {
      const FailingFiles files(call);
      store->SaveDataNow();
      failed = files.Failed();
    }
    EXPECT_THAT(Saved(), testing::AnyOf(old, fresh));
    EXPECT_EQ(TakeErrors().size(), failed ? 1u : 0u);
    // A failed save leaves the change due, and the next interval writes it. After a successful one
    // nothing is due, so no second "saved" is heard.
    Wait(5.1f);
    EXPECT_EQ(reports, failed ? "failed saved " : "saved ");
    EXPECT_EQ(Saved(), fresh);
    // No temporary file may remain, neither after a failure nor after the retry.
    EXPECT_THAT(Files::ListFiles(store->FolderPath()), ElementsAre(saveFile));
  }
  // Guards against failures that never take effect: more than 8 means at least eight rounds, seven
  // of them with a failure.
  EXPECT_GT(call, 8);
}

TEST_F(SaveFile, NoFailureDuringALoadLosesDataOrPassesForDamage) {
  int refusals = 0;
  bool failed = true;
  for (int call = 1; failed; ++call) {
    SCOPED_TRACE(call);
    Put(saveFile, Bytes(old));
    const auto store = MakeStore();
    {
      const FailingFiles files(call);
      // The file is good, so this must not set it aside, even when reading it fails.
      store->RecoverDamagedFile();
      refusals += Loads(*store) ? 0 : 1;
      failed = files.Failed();
    }
    EXPECT_FALSE(store->IsDamaged());
    EXPECT_EQ(Saved(), old);
    EXPECT_THAT(SetAside(), ElementsAre());
    TakeErrors();
  }
  // At least one failure must have made the load refuse; otherwise the checks above would have
  // tested nothing.
  EXPECT_GT(refusals, 0);
}

TEST_F(SaveFile, BytesHandedOverLoadAsTheSlotOrFailItAndChangeNothing) {
  const auto store = OpenStore();
  store->SetString("k", "mine");
  std::vector<std::string> heard;
  store->OnLoadSuccessHandle.Add([&](Text slot) { heard.push_back("loaded " + slot); });
  store->OnLoadErrorHandle.Add([&](Text slot, Text) { heard.push_back("failed " + slot); });
  const auto hand = [&](Text bytes) { store->LoadSaveData(std::as_bytes(std::span(bytes)), "A"); };
  // Text shorter than announced, valid JSON that is no object, and a length that does not end.
  for (Text bytes : {damaged, Zubworks::StringToBytes("[1]"), "\x80\x80\x80\x80\x80\x80"s}) {
    hand(bytes);
  }
  EXPECT_THAT(heard, ElementsAre("failed A", "failed A", "failed A"));
  EXPECT_EQ(store->GetString("k", ""), "mine");
  hand(Bytes(old));
  EXPECT_EQ(heard.back(), "loaded A");
  EXPECT_EQ(store->GetString("k", ""), "old");
}

TEST_F(SaveFile, ADamagedFileFailsTheLoadAndIsNeverOverwritten) {
  Put(saveFile, damaged);
  const auto store = MakeStore();
  EXPECT_FALSE(Loads(*store));
  EXPECT_TRUE(store->IsDamaged());
  // Neither a change, a direct save, the interval nor quitting may write over the damaged file.
  store->SetInt("k", 1);
  store->SaveDataNow();
  Wait(6);
  Restart();
  EXPECT_EQ(Files::Read(saveFile), damaged);
  EXPECT_FALSE(Files::Exists(backup));  // It could only push out a good one.
}

TEST_F(SaveFile, OnlyAFileThatHoldsDataReplacesAGoodBackupOfTheSameMinute) {
  Put(backup, Bytes(old));
  // The last two load without error but hold no values. They must not replace the backup either,
  // or an emptied save would push out the good one.
  for (Text bytes : {damaged, ""s, "\0"s, Bytes({})}) {
    Put(saveFile, bytes);
    Loads(*MakeStore());
    EXPECT_EQ(ValuesIn(backup), old);
  }
  Put(saveFile, Bytes({{"k", "new"}}));
  OpenStore();
  EXPECT_EQ(ValuesIn(backup).at("k"), "new");
}

TEST_F(SaveFile, ABackupThatCannotBeMadeIsLoggedAndTheLoadGoesOn) {
  Put(saveFile, Bytes(old));
  // A file with the folder's name makes creating the folder fail.
  Put(folder / "savedatas_backup", "a file in the way");
  EXPECT_EQ(OpenStore()->GetString("k", ""), "old");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("savedatas_backup")));
}

TEST_F(SaveFile, RecoveryRestoresTheLatestWrittenBackupThatHoldsData) {
  // The digits are not padded: 2023930959 is greater than 202310100, both as text and as a number,
  // although September came first. Choosing by name would restore the wrong one, so the write time
  // decides.
  PutBackup("savedata_2023930959.sav", Bytes({{"k", "september"}}), 5);
  PutBackup("savedata_202310100.sav", Bytes({{"k", "october"}}), 4);
  // The three newer files are passed over in turn: one is empty, one damaged, and one carries a
  // user's part in its name that this store does not have.
  PutBackup("savedata_202311100.sav", Bytes({}), 3);
  PutBackup("savedata_202312100.sav", damaged, 2);
  PutBackup("savedata_7_20241100.sav", Bytes({{"k", "another user"}}), 1);
  Put(saveFile, damaged);
  const auto store = MakeStore();
  store->RecoverDamagedFile();
  EXPECT_TRUE(Loads(*store));
  EXPECT_EQ(store->GetString("k", ""), "october");
  EXPECT_EQ(Saved().at("k"), "october");
  EXPECT_THAT(SetAside(), ElementsAre(damaged));
}

TEST_F(SaveFile, RecoveryWithoutABackupStartsEmptyAndKeepsEveryDamagedFile) {
  // An empty file counts as damaged too. Both are set aside in quick succession, so the second
  // must not take the place of the first.
  for (Text bytes : {damaged, ""s}) {
    Put(saveFile, bytes);
    const auto store = MakeStore();
    store->RecoverDamagedFile();
    EXPECT_TRUE(Loads(*store));
    EXPECT_EQ(Saved(), Values());
  }
  EXPECT_THAT(SetAside(), ElementsAre(damaged, ""));
}

TEST_F(SaveFile, ARecoveryThatFailsAtAnyStepCanBeTriedAgain) {
  PutBackup("savedata_20241100.sav", Bytes(old), 1);
  bool failed = true;
  for (int call = 1; failed; ++call) {
    SCOPED_TRACE(call);
    // Each round starts from the same state, so that one leftover of an earlier round cannot pass
    // for this round's result.
    Files::DeleteFolder(folder / "savedatas_damaged");
    Put(saveFile, damaged);
    const auto store = MakeStore();
    {
      const FailingFiles files(call);
      store->RecoverDamagedFile();
      failed = files.Failed();
    }
    TakeErrors();
    // The second attempt may find the first one half done. It must finish the work without setting
    // a second copy aside.
    store->RecoverDamagedFile();
    EXPECT_TRUE(Loads(*store));
    EXPECT_EQ(Files::ReadIfExists(saveFile), Bytes(old));
    EXPECT_THAT(SetAside(), ElementsAre(damaged));
  }
}

TEST_F(SaveFile, ADamagedFileThatCannotBeSetAsidePlaysOnUnsavedAndStaysUntilItCan) {
  PutBackup("savedata_20241100.sav", Bytes(old), 1);
  Put(saveFile, damaged);
  Put(folder / "savedatas_damaged", "a file in the way");
  const auto store = MakeStore();
  std::vector<std::string> failures;
  store->OnSaveErrorHandle.Add([&](Text, Text reason) { failures.push_back(reason); });
  store->RecoverDamagedFile();
  // The load succeeds from the backup in memory, while the damaged file stays in place.
  ASSERT_TRUE(Loads(*store));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("savedatas_damaged")));
  EXPECT_EQ(store->GetString("k", ""), "old");
  store->SetString("k", "played on");
  Wait(5.1f);
  // Saving would destroy the only copy of the damaged file, so each attempt is refused and names
  // the folder in the way.
  EXPECT_THAT(failures,
              ElementsAre(HasSubstr("savedatas_damaged"), HasSubstr("savedatas_damaged")));
  EXPECT_EQ(Files::Read(saveFile), damaged);

  // Once the way is clear, the next interval sets the file aside and then writes, with no new call
  // from the game.
  Files::Delete(folder / "savedatas_damaged");
  Wait(5.1f);
  EXPECT_EQ(failures.size(), 2u);
  EXPECT_EQ(Saved().at("k"), "played on");
  EXPECT_THAT(SetAside(), ElementsAre(damaged));
}

TEST_F(SaveFile, AHugeFileIsNeitherReadNorBackedUpNorCopied) {
  PutBackup("savedata_20241100.sav", Bytes(old), 1);
  Put(saveFile, "");
  std::filesystem::resize_file(saveFile, std::uintmax_t{1} << 30);  // sparse: takes no disk
  // A rename keeps the inode and a copy gets a new one, which tells the two apart without reading
  // a gigabyte.
  const auto inode = [](Text path) {
    struct stat status = {};
    ::stat(path.c_str(), &status);
    return status.st_ino;
  };
  const auto huge = inode(saveFile);
  const auto store = MakeStore();
  EXPECT_FALSE(Loads(*store));
  EXPECT_TRUE(store->IsDamaged());
  EXPECT_EQ(Files::ListFiles(folder / "savedatas_backup").size(), 1u);
  store->RecoverDamagedFile();
  EXPECT_TRUE(Loads(*store));
  EXPECT_EQ(Saved(), old);
  const std::vector<std::string> aside = Files::ListFiles(folder / "savedatas_damaged");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(inode(aside[0]), huge);  // the same file, not a copy
}

TEST_F(SaveFile, ALoadDeletesWhatDeadWritersLeftOfItsFilesAndNothingElse) {
  const std::string ours = folder / "savedatas/savedata.sav.",
                    backups = folder / "savedatas_backup/";
  // Temporary files carry the writer's process number. This one is above the highest that Linux
  // gives out, so no such process can be running.
  const std::string dead = "999999999.tmp";
  // Process 1 lives, and may be a second copy of the game that is writing.
  const std::vector<std::string> kept = {ours + "1.tmp", ours + "x.tmp",
                                         folder / "savedatas/other.sav." + dead};
  for (Text path : kept) Put(path, "");
  Put(ours + dead, "");
  Put(backups + "savedata_2024111.sav." + dead, "");
  // Creates the save file as well, which is why it joins the expected names below.
  OpenStore();
  std::vector<std::string> left = Files::ListFiles(folder / "savedatas");
  EXPECT_THAT(left, testing::UnorderedElementsAreArray([&] {
                std::vector<std::string> all = kept;
                all.push_back(saveFile);
                return all;
              }()));
  EXPECT_THAT(Files::ListFiles(backups), ElementsAre());
}

TEST_F(SaveFile, NamesThatCouldLeaveTheFolderFailTheRequest) {
  const auto store = OpenStore();
  // A path separator of either kind, and a zero byte, at which the system would cut the name
  // short.
  for (Text name : {"/../../x"s, "a\\b"s, "a\0b"s}) {
    int failures = 0;
    const auto count = [&failures](Text, Text) { ++failures; };
    store->SaveSlot(name, nullptr, nullptr, count);
    store->LoadSlot(name, nullptr, count);
    store->DeleteSlot(name, nullptr, count);
    // The same text goes in as the store's own first argument, which also becomes part of the file
    // name. With the three slot requests this makes four failures.
    std::make_shared<FileStore>(name, folder.Path(), "savedata")->LoadData(nullptr, count);
    EXPECT_EQ(failures, 4);
    EXPECT_FALSE(store->HasSlot(name));
  }
  EXPECT_THAT(Files::ListFiles(store->FolderPath()), ElementsAre(saveFile));
}

}  // namespace
}  // namespace game
