/*
 * Checks that files are replaced whole or not at all, and that stored settings survive exits,
 * damage and failed disk calls. FailingFiles makes the file call with the given number fail while
 * it is in scope, so a test can aim at one step. The settings tests replace the runtime to play an
 * exit followed by a new start on the same folder. Settings are read at first use, which is why
 * damage done after NewRun still takes effect.
 */
#include "engine/io/files.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "engine/io/stored_settings.h"
#include "engine/io/temp_folder.h"
#include "engine/platform/device.h"
#include "support/failing_files.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(FilesTest, AReplaceThatFailsAtAnyStepSaysSoAndLeavesOneWholeFile) {
  const TempFolder folder;
  const std::string path = folder / "save";
  const std::string before(300, 'a'), after(500, 'b');
  int failures = 0;
  // Each round fails one call later than the last: first call 1, then call 2, and so on. The loop
  // ends with the first round in which Replace finishes before the chosen call comes up.
  for (bool failed = true; failed; failures += failed) {
    SCOPED_TRACE(failures + 1);
    // Resets the file before the failure is armed, so this write is not the one that breaks.
    Files::Replace(path, before);
    bool reported = false;
    {
      const FailingFiles files(failures + 1);
      try {
        Files::Replace(path, after);
      } catch (const FileError&) {
        reported = true;
      }
      // Must be read before the scope closes. The checks below then run with file calls working
      // normally again.
      failed = files.Failed();
    }
    EXPECT_EQ(reported, failed);
    // A failure may strike before or after the rename, so either whole content is allowed then;
    // without one only the new content is. Different letters and lengths would expose a mixture.
    EXPECT_THAT(Files::Read(path), testing::AnyOf(failed ? before : after, after));
    EXPECT_THAT(Files::ListFiles(folder.Path()), ElementsAre(path));
  }
  EXPECT_GE(failures, 9);  // Open, several writes, sync, close, rename, and three for the folder.
}

TEST(FilesTest, AMissingFileIsNotAnUnreadableOne) {
  const TempFolder folder;
  EXPECT_EQ(Files::ReadIfExists(folder / "no/such"), std::nullopt);
  Files::CreateFolder(folder / "a/b/");
  EXPECT_THROW(Files::ReadIfExists(folder / "a/b"), FileError);

  // The length is given because construction from the bare literal would stop at the zero byte.
  const std::string bytes("x\0y", 3);
  Files::Replace(folder / "a/file", bytes);
  EXPECT_EQ(Files::ReadIfExists(folder / "a/file"), bytes);
  EXPECT_THROW(Files::CreateFolder(folder / "a/file/c"), FileError);
  // The open succeeds and the read fails, which must throw rather than pass for a missing file.
  const FailingFiles secondCallIsTheRead(2);
  EXPECT_THROW(Files::ReadIfExists(folder / "a/file"), FileError);
}

class StoredSettingsTest : public SceneTest {
 protected:
  StoredSettingsTest() { NewRun(); }
  void NewRun() {
    // Ends the old run before the next begins, so unsaved settings get written first. The data
    // folder belongs to the run and has to be set again each time.
    runtime.emplace(types);
    Device::Facts().dataFolder = folder.Path();
  }
  // The run must end while the folder still exists: members of this class are destroyed before the
  // base class and its runtime.
  void TearDown() override { runtime.reset(); }

  // Declared before path, which is built from it.
  const TempFolder folder;
  const std::string path = folder / "settings.json";
};

TEST_F(StoredSettingsTest, ValuesKeepTheirTypeAcrossAnOrderlyExitInAPrivateFile) {
  StoredSettings::SetString("name", "三十一");
  StoredSettings::SetInt("count", -3);
  StoredSettings::SetFloat("whole", 2);
  StoredSettings::SetInt("gone", 1);
  StoredSettings::Delete("gone");
  NewRun();

  EXPECT_EQ(StoredSettings::GetString("name"), "三十一");
  EXPECT_EQ(StoredSettings::GetInt("count"), -3);
  EXPECT_EQ(StoredSettings::GetFloat("whole"), 2);
  // A float stays a float even with a whole value, so reading 2.0 as an int falls back to the
  // default 7.
  EXPECT_EQ(StoredSettings::GetInt("whole", 7), 7);
  EXPECT_FALSE(StoredSettings::Has("gone"));
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  // The mask drops the file type bits; 0600 leaves reading and writing to the owner alone.
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  StoredSettings::DeleteAll();
  NewRun();
  EXPECT_FALSE(StoredSettings::Has("name"));
}

TEST_F(StoredSettingsTest, EachDamagedFileAndWhatIsNoFileIsSetAsideAndLogged) {
  const std::function<void()> damages[] = {
      [&] { Files::Replace(path, "{\"cut\": "); }, [&] { Files::Replace(path, "[1]"); },
      [&] { mkfifo(path.c_str(), 0600); },  // reading it would wait for a writer for ever
      [&] { std::filesystem::create_symlink("/dev/zero", path); },  // an endless file
  };
  for (const auto& damage : damages) {
    damage();
    // This first use loads the settings, finds the damage and moves the file aside.
    EXPECT_FALSE(StoredSettings::Has("cut"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("已移至")));
    // The ending run must leave the path free, since creating the link in the last round would
    // fail on an existing file.
    NewRun();
  }
  EXPECT_EQ(Files::Read(path + ".damaged"), "{\"cut\": ");
  EXPECT_EQ(Files::Read(path + ".damaged2"), "[1]");
  // The pipe and the link were moved as they are. Reading them must be refused, not attempted, or
  // the test would hang.
  EXPECT_THROW(Files::Read(path + ".damaged3"), NotAFileError);
  EXPECT_THROW(Files::Read(path + ".damaged4"), NotAFileError);
}

TEST_F(StoredSettingsTest, AFileThatCouldNotBeReadIsNotWrittenOver) {
  Files::Replace(path, R"({"kept": 1})");
  {
    const FailingFiles files(1);
    // The load behind this call is what fails; the new value is accepted in memory only.
    StoredSettings::SetInt("new", 2);
  }
  // File calls work again here, yet Save still refuses, because writing would lose the "kept"
  // value that was never read.
  EXPECT_FALSE(StoredSettings::Save());
  NewRun();
  EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
  EXPECT_EQ(StoredSettings::GetInt("kept"), 1);
}

TEST_F(StoredSettingsTest, AFailedSaveIsReportedAndMadeUpFor) {
  StoredSettings::SetInt("count", 2);
  {
    const FailingFiles files(1);
    EXPECT_FALSE(StoredSettings::Save());
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("设置保存失败")));
  // The ending run tries the failed save once more, which is how the value reaches the next run.
  NewRun();
  EXPECT_EQ(StoredSettings::GetInt("count"), 2);
}

}  // namespace
}  // namespace engine
