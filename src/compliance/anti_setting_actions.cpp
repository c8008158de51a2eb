// What a developer can do to the kit from its panel.
#include "compliance/anti_addiction_system.h"
#include "compliance/anti_save_system.h"
#include "compliance/windows/notice_windows.h"
#include "compliance/windows/register_window.h"
#include "engine/platform/clock.h"

namespace game {

namespace {

// Nobody's number: no district has the code 000000.
std::string TestId(int age) {
  // Six, four and eight characters make 18, the length from which a four-digit birth year is read.
  // In the year 2000, age 12 gives 1988 and 1 January, a birthday that has already come, so the
  // age is exact on any day.
  return fmt::format("000000{}01010000", LocalClock::Now().year - age);
}

}  // namespace

// The canvas is made first, because most actions end in a window or a toast, and they can be used
// before the kit has started.
void AntiSetting::Run(Action action) {
  AntiAddictionSystem& kit = *AntiAddictionSystem::Instance();
  kit.PrepareCanvas();
  switch (action) {
    case Action::StartAntiSystem: return kit.StartSystem();
    case Action::CleanPlayInfo: return AntiSaveSystem::CleanPlayInfo();
    case Action::CleanRegisterInfo: return kit.CleanRegisterInfo();
    case Action::SetPlayEnd:
      // With the default settings this is 180 * 60 = 10800 seconds, which also covers the shorter
      // workday and guest allowances, so RemainSeconds gives 0.
      kit.SetPlayedSeconds(Required().holidayLimitMinutes * 60);
      return kit.CheckTimeEnd();
    case Action::SetGuest: return kit.Internal_RegisterGuestSuccess(true);
    case Action::FakeRequestAuthentication:
      return AddictionRegisterWindow::Internal_RequestRegister("测试甲", TestId(30), "test-1");
    case Action::FakeRequestInAuthentication:
      return AddictionRegisterWindow::Internal_RequestRegister("测试乙", TestId(20), "test-2");
    // Registers straight away, without the request that the two Fake actions go through. The
    // made-up number would fail CheckIDCard18, but its birthday can be read.
    case Action::SetAdult: return kit.Internal_RegisterSuccess(TestId(30));
    case Action::SetNoAdult: return kit.Internal_RegisterSuccess(TestId(12));
    case Action::OpenRegisterWindow: return AddictionRegisterWindow::Open();
    case Action::OpenLimitHourWindow:
      AddictionWarningWindow::Open(AddictionWarningWindow::WarningType::limitTime);
      return;
    case Action::ShowPrivacy: return kit.ShowPrivacy();
    case Action::TestPay1: return TestPayAmount(1);
    case Action::TestPay10: return TestPayAmount(10);
    case Action::TestPay50: return TestPayAmount(50);
    case Action::TestPay60: return TestPayAmount(60);
    case Action::TestPay100: return TestPayAmount(100);
    case Action::TestPay110: return TestPayAmount(110);
    // Clears the amount and leaves the stored month as it is.
    case Action::CleanPayInfo: return AntiSaveSystem::SetPayAmount(0);
  }
}

void AntiSetting::TestPayAmount(int yuan) {
  // Keeps yuan * 100 within an int: the largest value let through, 21474836, becomes 2147483600
  // fen.
  if (yuan < 0 || yuan > INT32_MAX / 100) return;
  AntiAddictionSystem& kit = *AntiAddictionSystem::Instance();
  if (kit.CheckPayAvailable(yuan * 100)) kit.RecordPayAmount(yuan * 100);
}

}  // namespace game
