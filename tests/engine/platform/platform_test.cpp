/*
 * Checks date parsing, the settable clock, the mapping from locale to language, quitting on
 * signals and the filter on opened addresses. The clock and address cases run in the scene
 * fixture, because they need game time and the collected errors. The signal case forks, so the
 * quit mark is set in a child process and reaches the parent only as an exit status.
 */
#include "engine/platform/application.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using PlatformTest = SceneTest;

TEST(DateTimeTest, ReadsOnlyDaysAndTimesThatExist) {
  EXPECT_EQ(DateTime::Parse("2024-2-29"), (DateTime{2024, 2, 29}));
  EXPECT_EQ(DateTime::Parse("2026-05-16 20:30:15"), (DateTime{2026, 5, 16, 20, 30, 15}));
  // Month 257 would pass as 1 if it were narrowed to eight bits before the range check. 2026 is no
  // leap year, an hour needs its minutes, and whatever follows a complete time spoils it.
  for (const char* text : {"", "2026-05", "2026-02-29", "2026-257-01", "2026-05-16 20",
                           "2026-05-16 24:00", "2026-05-16 20:30:15:00", "2026-05-16x"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
  EXPECT_EQ(DateTime{}.Ticks(), 621'355'968'000'000'000);
}

TEST_F(PlatformTest, ASetClockFollowsUnscaledGameTimeIntoTheNextYear) {
  // Time that passes before the clock is set must not be added to it later.
  Wait(3);
  LocalClock::Set({2026, 12, 31, 23, 59, 59});
  // At scale 0 only unscaled time can move the clock: 23:59:59 plus 2.5 seconds is 00:00:01.5, and
  // the format drops the half.
  Time::SetScale(0);
  Wait(2.5f);
  EXPECT_EQ(LocalClock::Now().Format("yyyy-MM-dd HH:mm:ss"), "2027-01-01 00:00:01");
  EXPECT_EQ(LocalClock::Now().DayOfWeek(), Weekday::Friday);
}

TEST(DeviceTest, TheLanguageComesFromTheLocalesNameAlone) {
  using enum SystemLanguage;
  // "fil_PH" begins with the letters of Finnish "fi", so the language code has to be compared
  // whole.
  const std::pair<const char*, SystemLanguage> cases[] = {{"zh_CN.UTF-8", ChineseSimplified},
                                                          {"zh", ChineseSimplified},
                                                          {"zh_TW", ChineseTraditional},
                                                          {"de_DE@euro", German},
                                                          {"vi_VN", Vietnamese},
                                                          {"nb_NO", Norwegian},
                                                          {"C.UTF-8", English},
                                                          {"", English},
                                                          {"fil_PH", Unknown}};
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
  }
}

// In a child, since a signal's mark outlasts the run.
TEST(ApplicationTest, EverySignalThatEndsADesktopProgramAsksForAnOrderlyQuitAsOftenAsItComes) {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Application::QuitOnSignals();
      const bool before = Application::IsQuitting();
      // Raised three times, because a handler that fell back to the default after one use would
      // let the second signal kill the child.
      for (int i = 0; i < 3; ++i) raise(number);
      // _exit skips the exit handlers and buffered output copied from the parent, which would
      // otherwise run or print twice.
      _exit(!before && Application::IsQuitting() ? 0 : 3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // WEXITSTATUS has a meaning only for a child that exited by itself, so WIFEXITED is asked
    // first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << strsignal(number);
  }
}

TEST_F(PlatformTest, OnlyWebAddressesReachTheBrowser) {
  for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh"}) {
    EXPECT_FALSE(Application::OpenUrl(url));
  }
  EXPECT_EQ(TakeErrors().size(), 3u);
  EXPECT_EQ(Window::Current().LastOpenedUrl(), "");
  // The semicolon, which ends a command in a shell, must arrive as part of the address.
  EXPECT_TRUE(Application::OpenUrl("https://example.org/a;b"));
  EXPECT_EQ(Window::Current().LastOpenedUrl(), "https://example.org/a;b");
}

}  // namespace
}  // namespace engine
