/*
 * Tests the minor-protection kit from outside: stored settings, the local clock and network
 * replies are set first, then the kit's answers, windows and log are read back. KitTest boots the
 * game before each test and sets the clock to a Saturday evening, so ages and dates are reckoned
 * from 16 May 2026 unless a test moves the clock. Wait lets the kit's routines run.
 */
#include "compliance/anti_addiction_system.h"
#include "compliance/anti_save_system.h"
#include "compliance/anti_util.h"
#include "compliance/ui/anti_gui_control.h"
#include "compliance/windows/message_board.h"
#include "compliance/windows/notice_windows.h"
#include "compliance/windows/register_window.h"
#include "engine/io/content.h"
#include "engine/platform/http.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kNotice = AddictionWarningWindow::WINDOW_NAME;

class KitTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    At("2026-05-16 20:30");
  }
  static void At(const char* time) { LocalClock::Set(DateTime::Parse(time).value()); }
  static AntiAddictionSystem& Kit() { return *AntiAddictionSystem::Instance(); }
  void AskHoliday(const HttpReply& reply) {
    Network::Replace([reply](const std::string&) { return reply; });
    Kit().StartRoutine(Kit().RequestHoliday());
    Wait(0.05f);
  }
  // The text is empty if the current window is not a notice. Closing the windows also lets the
  // next case start without a leftover one.
  static std::string TakeNotice() {
    const auto notice = AntiGUIControl::CurrentWindow().As<AddictionWarningWindow>();
    AntiGUIControl::CloseAllWindows();
    return notice ? notice->contentText->text : "";
  }
};

TEST_F(KitTest, CurfewAndBudgetFollowTheDayTheHourAndTheHolidayReply) {
  // With a reply of exactly 0, Friday and Sunday are open from 20:00 until just before 21:00;
  // 19:59 and 21:00 are curfew. A 1, a 0 with a space before it and a failed request count as a
  // holiday, which gives 180 minutes and opens Wednesday evening, but not noon.
  const struct {
    const char* time;
    HttpReply reply;
    bool curfew;
    int minutes;
  } cases[] = {
      {"2026-05-11 20:30", {200, "0", ""}, true, 90},  // Monday
      {"2026-05-14 20:30", {200, "0", ""}, true, 90},
      {"2026-05-15 20:00", {200, "0", ""}, false, 90},  // Friday
      {"2026-05-15 19:59", {200, "0", ""}, true, 90},
      {"2026-05-17 20:59", {200, "0", ""}, false, 90},
      {"2026-05-17 21:00", {200, "0", ""}, true, 90},
      {"2026-05-13 20:30", {200, "1", ""}, false, 180},
      {"2026-05-13 20:30", {200, " 0", ""}, false, 180},
      {"2026-05-13 20:30", {500, "0", "HTTP 500"}, false, 180},
      {"2026-05-13 12:00", {200, "1", ""}, true, 180},
  };
  AntiSaveSystem::SetBirthDay("2012-01-01");
  for (const auto& test : cases) {
    At(test.time);
    AskHoliday(test.reply);
    EXPECT_EQ(Kit().IsInLimitTime(), test.curfew) << test.time << test.reply.text;
    EXPECT_EQ(Kit().AllowPlayMinutes(), test.minutes) << test.time << test.reply.text;
  }
  // The clock still stands at noon, under curfew for a minor, so this shows that a guest is exempt
  // from the hours and has 60 minutes instead.
  AntiSaveSystem::SetIsGuest(true);
  EXPECT_FALSE(Kit().IsInLimitTime());
  EXPECT_EQ(Kit().AllowPlayMinutes(), 60);
}

TEST_F(KitTest, AgeComesFromTheStoredBirthday) {
  // Eighteen is reached on the birthday itself; born one day later, the player is still 17.
  // Two-digit years belong to the 1900s, so 90-11-04 is 1990 and gives 35, since November has not
  // come yet. A date that does not exist gives -1, which counts as not adult.
  const std::pair<const char*, int> cases[] = {{"2008-05-16", 18},
                                               {"2008-05-17", 17},
                                               {"2008-06-01", 17},
                                               {"90-11-04", 35},
                                               {"10-01-01", 116},
                                               {"2010-02-30", -1},
                                               {"", -1}};
  for (const auto& [birthday, age] : cases) {
    AntiSaveSystem::SetBirthDay(birthday);
    EXPECT_EQ(Kit().CurrentAge(), age) << birthday;
    EXPECT_EQ(Kit().IsAdult(), age >= 18) << birthday;
  }
}

TEST_F(KitTest, TimeIsCountedInStepsAndResetByTheWholeDate) {
  AntiSaveSystem::SetBirthDay("2012-01-01");
  // The same day of the month as the clock, one month earlier: comparing the day number alone
  // would keep the 5000 seconds. After the reset, the 31 seconds waited count as 30, because an
  // unfinished step is left out. 5400 less 30 seconds is 89.5 minutes, reported as 90.
  AntiSaveSystem::SetPlayDay("2026-04-16");
  AntiSaveSystem::SetPlaySeconds(5000);
  AntiSaveSystem::SetGuestPlaySeconds(3590);
  AskHoliday({200, "0", ""});
  Wait(31);
  EXPECT_EQ(StoredSettings::GetString("AntiAddiction_PlayDay"), "2026-05-16");
  EXPECT_EQ(StoredSettings::GetInt("AntiAddiction_PlaySeconds"), 30);
  EXPECT_EQ(Kit().RemainMinutes(), 90);

  // A guest's time is never reset, and running out of it stops nothing.
  AntiSaveSystem::SetIsGuest(true);
  At("2026-05-18 03:00");
  Wait(15);
  // 3590 and 15 make 3605, past the guest's 3600, and the remainder stops at 0 instead of going
  // negative.
  EXPECT_EQ(Kit().PlayedSeconds(), 3605);
  EXPECT_EQ(Kit().RemainSeconds(), 0);
  EXPECT_FALSE(AntiAddictionSystem::IsBusy());
}

TEST_F(KitTest, ThePayGateHoldsEachAgeToItsLimits) {
  EXPECT_TRUE(Kit().CheckPayAvailable(1000000)) << "the kit has not started";
  Kit().StartSystem();
  // Amounts are in hundredths of a yuan: 16000 and 4000 just reach the 200 yuan month, 5000 goes
  // over it, and 5001 breaks the 50 yuan limit for one payment. Born on 2010-05-16, a player turns
  // 16 today and leaves these limits behind. INT32_MAX plus 5000 does not fit in 32 bits, so the
  // sum must not wrap round.
  const struct {
    const char* birthday;
    int paid, amount;
    bool allowed;
    const char* notice;
  } cases[] = {
      {"2016-01-01", 16000, 4000, true, ""},
      {"2016-01-01", 16000, 5000, false,
       "8周岁以上未满16周岁的用户，每月充值金额累计不得超过200元人民币。"},
      {"2016-01-01", 0, 5001, false, "8周岁以上未满16周岁的用户，单次充值金额不得超过50元人民币。"},
      {"2010-05-16", 16000, 10000, true, ""},
      {"2020-01-01", 0, 1, false, "未满8周岁的用户不得提供游戏充值服务。"},
      {"2016-01-01", 0, -1, false, ""},
      {"2016-01-01", INT32_MAX, 5000, false, "每月"},
      {"1990-01-01", 0, INT32_MAX, true, ""},
      {"no date", 0, 999999, true, ""},
      {"", 0, 1, false, ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(fmt::format("{} {} + {}", test.birthday, test.paid, test.amount));
    AntiSaveSystem::SetBirthDay(test.birthday);
    AntiSaveSystem::SetPayAmount(test.paid);
    EXPECT_EQ(Kit().CheckPayAvailable(test.amount), test.allowed);
    // Read before TakeNotice closes the window. An empty expected text matches whatever TakeNotice
    // returns, so for those cases this line is what proves that no notice came up.
    EXPECT_EQ(AntiAddictionSystem::IsBusy(), *test.notice != 0);
    EXPECT_THAT(TakeNotice(), HasSubstr(test.notice));
  }
  AntiSaveSystem::SetBirthDay("2016-01-01");
  AntiSaveSystem::SetPayAmount(100);
  Kit().RecordPayAmount(-50);
  EXPECT_EQ(Kit().PayAmountMonth(), 100);
  // The negative payment left the total at 100; this one must use up the month rather than
  // overflow.
  Kit().RecordPayAmount(INT32_MAX);
  EXPECT_EQ(Kit().RemainPayAmount(), 0);
  Kit().CheckMonth();
  EXPECT_EQ(Kit().RemainPayAmount(), 20000);
  AntiSaveSystem::SetIsGuest(true);
  EXPECT_FALSE(Kit().CheckPayAvailable(1));
}

// All made up: no district is numbered 0000.
TEST_F(KitTest, IdentityNumbers) {
  // In the first number the weighted digits add up to 68, and 68 mod 11 is 2, which is written X.
  // The fourth has a fitting check digit, so its leading digits are what fails. Later rows have 30
  // February, 17 digits, a birthday after the clock's date, and minus signs that a number parser
  // could accept.
  const struct {
    const char* id;
    bool valid, hasBirthday;
  } cases[] = {
      {"11000020101104003X", true, true},   {"11000020101104003x", true, true},
      {"110000201011040031", false, true},  {"100000201011040011", false, true},
      {"110000201002300012", false, false}, {"110000901104001", true, true},
      {"110000000229001", false, false},  // 1900 was no leap year.
      {"11000020101104001", false, false},  {"110000203001010000", false, false},
      {"1100002010-1-40010", false, false}, {"", false, false},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(AntiUtil::CheckIDCard(test.id), test.valid) << test.id;
    EXPECT_EQ(AntiUtil::HasBirthday(test.id), test.hasBirthday) << test.id;
  }
  EXPECT_EQ(AntiUtil::GetBrithdayFromIdCard("110000901104001"), "90-11-04");
  EXPECT_EQ(AntiUtil::GetBrithdayFromIdCard("11000020101104001"), "1900-01-01");
  EXPECT_EQ(AntiUtil::GetSexFromIdCard("110000201011040021"), "女");
  EXPECT_THROW(AntiUtil::GetSexFromIdCard("1100"), Error);
  EXPECT_TRUE(AntiUtil::IsChineseName("一龻"));
  for (const char* name : {"甲", "甲 乙", "甲乙。", "ab"})
    EXPECT_FALSE(AntiUtil::IsChineseName(name)) << name;
}

TEST_F(KitTest, NothingPersonalIsLogged) {
  std::string log;
  Tracked listener;
  Log::Hook().Add(&listener, [&log](LogLevel, const std::string& line) { log += line; });
  Kit().PrepareCanvas();
  // The reply repeats the name and the number, so logging it raw would be caught below. %E6 begins
  // the percent-encoded name, which covers a logged request too.
  const std::string echo =
      R"({"result":"1","isok":true,"realname":"测试甲","idcard":"000000201407190000"})";
  for (const HttpReply& reply : {HttpReply{500, echo, "HTTP 500"}, HttpReply{200, echo, ""}}) {
    Network::Replace([reply](const std::string&) { return reply; });
    Network::SetReachable(true);
    AddictionRegisterWindow::Open();
    AddictionRegisterWindow::Internal_RequestRegister("测试甲", "000000201407190000", "ai");
    Wait(0.1f);
  }
  EXPECT_EQ(AntiSaveSystem::BirthDay(), "2014-07-19");
  EXPECT_EQ(TakeErrors().size(), 1u);
  for (const char* secret : {"测试甲", "%E6", "2014", "07-19"})
    EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST_F(KitTest, TheBackdropAndTheBusyStateFollowTheWindows) {
  AntiMessageBoard::ShowMessage("There is no canvas yet.");
  Content::MountText("Windows/A.yaml", "{ name: A, Widget: {}, AntiWindow: {} }");
  Content::MountText("Windows/B.yaml",
                     "{ name: B, Widget: {}, AntiWindow: { modal: false, donotCache: true } }");
  AntiAddictionSystem::StartPrivacy();
  Kit().StartSystem();
  AntiGUIControl::CleanWindow(AntiGUIControl::CurrentWindowName());
  Wait(0.05f);
  const Ref<Object> overlay = Scenes::FindObject("Root")->Find("CanvasDark");
  EXPECT_FALSE(overlay->ActiveSelf());

  const auto order = [] {
    std::vector<std::string> names;
    for (const auto& child : Scenes::FindObject("WindowLayer")->Children()) {
      if (child->ActiveSelf()) names.push_back(child->Name());
    }
    return names;
  };
  // DarkModal stands directly below A, because B is not modal. A missing prefab logs an error and
  // leaves the open windows as they are.
  for (const char* name : {"A", "B", "Missing"}) AntiGUIControl::OpenWindow(name);
  EXPECT_THAT(TakeErrors(), ElementsAre("未找到预制:Windows/Missing"));
  EXPECT_THAT(order(), ElementsAre("DarkModal", "A", "B"));
  EXPECT_TRUE(overlay->ActiveSelf());
  AntiGUIControl::OpenWindow("A");
  EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "B");
  AntiGUIControl::GetWindow("A")->SetClose();
  EXPECT_THAT(order(), ElementsAre("B"));

  const Ref<AntiWindow> uncached = AntiGUIControl::CurrentWindow();
  AntiGUIControl::CloseAllWindows();
  Wait(0.05f);
  // B asked not to be cached, so closing destroys it and the reference turns false after the wait.
  EXPECT_FALSE(uncached);
  EXPECT_FALSE(overlay->ActiveSelf());

  EXPECT_TRUE(AddictionWarningWindow::Open(AddictionWarningWindow::WarningType::guestWarning));
  // Refused, since a notice is already open.
  EXPECT_FALSE(AddictionWarningWindow::Open(AddictionWarningWindow::WarningType::limitTime));
  EXPECT_THAT(AntiGUIControl::CurrentWindowList(), ElementsAre(kNotice));
}

}  // namespace
}  // namespace game
