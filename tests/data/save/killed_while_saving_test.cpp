#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "support/save_test.h"

namespace game {
namespace {

class KilledWhileSaving : public SaveTest {
 protected:
  // Saves a rising count without pause, and writes each one that was reported saved to the pipe.
  // Every start also makes a backup, so some kills fall into that.
  [[noreturn]] void SaveForEver(int pipe) {
    for (;;) {
      const auto store = OpenStore();
      int count = store->GetInt("count", 0);
      store->OnSaveSuccessHandle.Add(store.get(), [&](Text) {
        if (write(pipe, &count, sizeof count) < 0) _exit(1);
      });
      for (int i = 0; i < 5; ++i) {
        store->SetInt("count", ++count);
        store->SetString("filling", std::string(count % 7 * 3000, 'x'));
        store->SaveDataNow();
      }
    }
  }
};

TEST_F(KilledWhileSaving, EveryFileLoadsAndNoReportedSaveIsLost) {
  Random random(1);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ends[0]);
      SaveForEver(ends[1]);
    }
    close(ends[1]);

    int reported = 0, status = 0;
    const auto readReport = [&] { return read(ends[0], &reported, sizeof reported) > 0; };
    for (int reports = random.Range(1, 7); reports > 0; --reports) readReport();
    usleep(random.Range(0, 3000));
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    while (readReport()) continue;
    close(ends[0]);

    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_THAT(std::stoi(Saved().at("count")), testing::AnyOf(reported, reported + 1));
    if (!Files::FolderExists(folder / "savedatas_backup")) continue;
    for (Text path : Files::ListFiles(folder / "savedatas_backup")) {
      if (path.ends_with(".sav")) {
        ASSERT_FALSE(ValuesIn(path).empty());
      }
    }
  }
  // What the kills left half written goes at the next load.
  OpenStore();
  for (const char* below : {"savedatas", "savedatas_backup"}) {
    for (Text path : Files::ListFiles(folder / below)) EXPECT_THAT(path, testing::EndsWith(".sav"));
  }
}

}  // namespace
}  // namespace game
