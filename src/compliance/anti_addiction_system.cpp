// Starting the kit, the player's status, the curfew and the play-time account.
#include "compliance/anti_addiction_system.h"

#include <algorithm>

#include "compliance/anti_save_system.h"
#include "compliance/anti_util.h"
#include "compliance/ui/anti_canvas.h"
#include "compliance/ui/anti_gui_control.h"
#include "compliance/windows/message_board.h"
#include "compliance/windows/notice_windows.h"
#include "compliance/windows/privacy_windows.h"
#include "compliance/windows/register_window.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_camera.h"

namespace game {

namespace {

using Warning = AddictionWarningWindow::WarningType;

// An unknown age is -1, which falls below this, so such a player is treated as a minor.
constexpr int kAdultAge = 18;
// The one hour in which minors may play. The settings' hours only feed the texts.
constexpr int kOpenHour = 20;
// Seconds. Play time is booked and saved once more than this has passed, so quitting loses the
// step still running.
constexpr double kAccountingStep = 15;

PerRun<Ref<AntiAddictionSystem>> instance;

// 400 seconds give 459 / 60 = 7 minutes and 0 stays 0, so a player with a few seconds left is not
// shown zero.
int MinutesRoundedUp(int seconds) { return (seconds + 59) / 60; }

void RegisterWindows() {
  AntiGUIControl::RegisterWindow(
      {AddictionPrivacyWindow::WINDOW_NAME, "AntiAddictionPrivacyWindow"});
  AntiGUIControl::RegisterWindow({PrivacyDetailWindow::WINDOW_NAME, "AntiPrivacyDetailWindow"});
  AntiGUIControl::RegisterWindow(
      {AddictionRegisterWindow::WINDOW_NAME, "AntiAddictionRegisterWindow"});
  AntiGUIControl::RegisterWindow(
      {AddictionWarningWindow::WINDOW_NAME, "AntiAddictionWarningWindow"});
  AntiGUIControl::RegisterWindow({AgeTipWindow::WINDOW_NAME, "AgeTipWindow"});
}

// For a scene without an interface of its own.
void MakeEventSystem() {
  if (const Ref<Object> stage = AntiGUIControl::LoadInstanceTemplate("UI/Stage", nullptr)) {
    stage->SetName("EventSystem");
    stage->KeepAcrossScenes();
  }
}

}  // namespace

// StartSystem hands StartTimer the name "DelayCheck", so the string here and the one there must
// stay the same.
void AntiAddictionSystem::Describe(Type<AntiAddictionSystem>& type) {
  type.Extends<Component>().Method("DelayCheck", &AntiAddictionSystem::DelayCheck);
}

Ref<AntiAddictionSystem> AntiAddictionSystem::Instance() {
  if (!instance()) instance() = Object::Create("AntiAddictionSystem")->Add<AntiAddictionSystem>();
  return instance();
}

bool AntiAddictionSystem::IsPlatformEnable() {
  return Device::IsMobile() || Device::Kind() == PlatformKind::MacOS ||
         Device::Kind() == PlatformKind::Windows;
}

bool AntiAddictionSystem::IsLanguageEnable() {
  return Device::Language() == SystemLanguage::Chinese ||
         Device::Language() == SystemLanguage::ChineseSimplified;
}

bool AntiAddictionSystem::IsFullDisplay() { return AntiCanvas::IsLongScreen(); }

bool AntiAddictionSystem::IsBusy() {
  Instance();
  return !AntiGUIControl::CurrentWindowName().empty();
}

// The checks come before Instance(), so where the kit is off or the device does not qualify this
// call makes no object.
void AntiAddictionSystem::StartSystemIfNecessary(const AntiData& data) {
  const AntiSetting* setting = AntiSetting::Instance();
  if (setting && setting->supportAntiAddictionSystem && IsEnable()) Instance()->StartSystem(data);
}

// Leaves hasInit alone, so StartSystem can still run afterwards. The settings are tested first
// because CheckShowPrivacy reads them through Required, which throws without them.
void AntiAddictionSystem::StartPrivacy(const AntiData& data) {
  if (!AntiSetting::Instance()) return;
  Instance()->SetStartData(data);
  if (Instance()->PrepareCanvas()) Instance()->CheckShowPrivacy();
}

// Runs once: hasInit is set after the last step that can fail, so a start that failed for want of
// settings, project name or canvas can be tried again. The checks on the player follow a second
// later in DelayCheck.
void AntiAddictionSystem::StartSystem(const AntiData& data) {
  Log::Info("Start AntiAddictionSystem");
  if (hasInit || !AntiSetting::Instance()) return;
  if (AntiSetting::Required().projectName.empty()) {
    return Log::Error("请填写项目名称AntiSetting.projectName(需要先在后台注册)");
  }
  SetStartData(data);
  if (!PrepareCanvas()) return;
  hasInit = true;
  StartTimer("DelayCheck", 1);
}

void AntiAddictionSystem::SetStartData(const AntiData& data) {
  antiData = data;
  // Before the canvas exists the data is just kept, and PrepareCanvas applies it.
  if (antiCanvas) antiCanvas->Adjust(antiData);
}

bool AntiAddictionSystem::PrepareCanvas() {
  // Also keeps the windows from being registered and the change handler from being added twice.
  if (antiCanvas) return true;
  const Ref<Object> canvas = AntiGUIControl::LoadInstanceTemplate("AntiCanvas", nullptr);
  if (!canvas) return false;
  canvas->KeepAcrossScenes();
  antiCanvas = canvas->Get<AntiCanvas>();
  antiCanvas->Adjust(antiData);
  if (!EventCamera::Main()) MakeEventSystem();
  RegisterWindows();
  // Windows go into the canvas's layer, so this needs antiCanvas to be set.
  AntiGUIControl::Internal_Init(antiCanvas->windowLayer);
  AntiGUIControl::On_WindowChangeHandle().Add(this, [] { OnBusyStateChanged().Raise(); });
  return true;
}

Ref<Object> AntiAddictionSystem::AntiUILayer() const {
  return antiCanvas ? antiCanvas->topLayer : nullptr;
}

// An adult skips the holiday request, so hasRequestHoliday stays false and Update books no time.
// For others both routines run side by side and meet at that flag.
void AntiAddictionSystem::DelayCheck() {
  if (IsAdult()) return CheckShowPrivacy();
  StartRoutine(RequestHoliday());
  StartRoutine(GreetMinor());
}

// Opens one notice: the curfew one from CheckLimitTime, or the general warning for an unregistered
// player or when no curfew notice was asked for. A guest is never under curfew and so gets the
// general warning.
Routine AntiAddictionSystem::GreetMinor() {
  // In the open hour of a weekday it is the holiday reply that decides.
  while (IsRegistered() && IsInLimitTime() && LocalClock::Now().hour == kOpenHour &&
         !hasRequestHoliday) {
    co_await NextFrame{};
  }
  if (!IsRegistered() || !CheckLimitTime()) AddictionWarningWindow::Open(Warning::warning);
  CheckMonth();
  CheckShowPrivacy();
}

Routine AntiAddictionSystem::RequestHoliday() {
  // Until the reply is in, Update books no time.
  hasRequestHoliday = false;
  Log::Info("开始请求节假日信息");
  HttpRequest request(AntiSetting::Address(AntiSetting::Required().isHolidayUrl),
                      {.maxBytes = 256});
  while (!request.IsDone()) co_await NextFrame{};
  // A failure counts as a holiday: no service, no extra curfew.
  const std::string text = request.Failed() ? "" : request.Text();
  // Just the exact text "0" makes a working day; an empty or unexpected reply counts as a holiday
  // too.
  isHoliday = text != "0";
  Log::Info("今天是否是节假日：{}====={}", isHoliday ? "True" : "False", text);
  // Set after a failure as well, or GreetMinor could go on waiting and Update would not start
  // counting.
  hasRequestHoliday = true;
}

bool AntiAddictionSystem::IsGuest() const { return AntiSaveSystem::IsGuest(); }

// A guest counts as registered without a birthday; code that means real registration has to test
// IsGuest as well.
bool AntiAddictionSystem::IsRegistered() const {
  return IsGuest() || !AntiSaveSystem::BirthDay().empty();
}

bool AntiAddictionSystem::IsAdult() const { return CurrentAge() >= kAdultAge; }

int AntiAddictionSystem::CurrentAge() const {
  const auto birthday = AntiUtil::ParseBirthday(AntiSaveSystem::BirthDay());
  return birthday ? AntiUtil::GetAge(*birthday) : -1;
}

// Wednesday 20:30 is curfew unless it is a holiday, Friday 20:30 is not, and 21:00 is on any day.
// Age is not looked at, so callers rule out adults themselves, as CheckLimitTime does.
bool AntiAddictionSystem::IsInLimitTime() const {
  if (IsGuest()) return false;
  const DateTime now = LocalClock::Now();
  const bool schoolNight =
      now.DayOfWeek() >= Weekday::Monday && now.DayOfWeek() <= Weekday::Thursday;
  return (schoolNight && !isHoliday) || now.hour != kOpenHour;
}

// Guests and registered players have separate counters; the guest flag picks the same one for
// reading and writing.
int AntiAddictionSystem::PlayedSeconds() const {
  return IsGuest() ? AntiSaveSystem::GuestPlaySeconds() : AntiSaveSystem::PlaySeconds();
}

void AntiAddictionSystem::SetPlayedSeconds(int seconds) {
  if (IsGuest()) return AntiSaveSystem::SetGuestPlaySeconds(seconds);
  AntiSaveSystem::SetPlaySeconds(seconds);
}

// Guest comes before adult, since a guest may still have an adult's birthday stored. An adult's 0
// means that no budget applies, not that it is used up.
int AntiAddictionSystem::AllowPlaySeconds() const {
  const AntiSetting& setting = AntiSetting::Required();
  if (IsGuest()) return setting.guestLimitMinutes * 60;
  if (IsAdult()) return 0;
  return (isHoliday ? setting.holidayLimitMinutes : setting.workdayLimitMinutes) * 60;
}

int AntiAddictionSystem::AllowPlayMinutes() const { return MinutesRoundedUp(AllowPlaySeconds()); }
int AntiAddictionSystem::RemainMinutes() const { return MinutesRoundedUp(RemainSeconds()); }

int AntiAddictionSystem::RemainSeconds() const {
  // With 5400 seconds allowed and 5000 played, 400 remain. Both clamps keep a negative count or an
  // overrun from leaving the range of 0 to the allowance.
  return std::max(0, AllowPlaySeconds() - std::max(0, PlayedSeconds()));
}

void AntiAddictionSystem::Update() {
  if (!hasRequestHoliday || !IsTimeLimit() || isTimeEnd || !IsRegistered()) return;
  // The first pass just sets the starting point: elapsed is then about 0 and the next line
  // returns.
  if (lastTime <= 0) lastTime = Time::Now();
  const double elapsed = Time::Now() - lastTime;
  if (elapsed <= kAccountingStep) return;

  lastTime = Time::Now();
  // Must come before the booking: on a new day it zeroes the counter, and the step just played
  // then goes to that day.
  CheckDay();
  // Whole seconds are added, so 15.4 counts as 15. The sum is made as a double and capped before
  // the cast, so it cannot overflow an int.
  SetPlayedSeconds(
      static_cast<int>(std::min<double>(PlayedSeconds() + std::trunc(elapsed), INT32_MAX)));
  AntiSaveSystem::SaveNow();
  OnPlayTimeChanged().Raise();
  CheckLimitTime();
  CheckMonth();
}

// Resets the daily counter when the stored day differs from today, which includes an empty one.
// The guest counter is left running.
void AntiAddictionSystem::CheckDay() {
  const std::string today = LocalClock::Now().Format("yyyy-MM-dd");
  if (AntiSaveSystem::PlayDay() == today) return;
  AntiSaveSystem::SetPlayDay(today);
  Log::Info("保存游玩天数：{}", today);
  AntiSaveSystem::SetPlaySeconds(0);
  AntiSaveSystem::SaveNow();
}

bool AntiAddictionSystem::CheckLimitTime() {
  // While the registration window is open no curfew notice is put up and the result is false, as
  // if there were no curfew.
  if (IsAdult() || !IsInLimitTime() || AddictionRegisterWindow::IsOpen()) return false;
  AddictionWarningWindow::Open(Warning::limitTime);
  return true;
}

void AntiAddictionSystem::CheckRegister() {
  // IsRegistered is true for guests, so they are named separately to be asked again.
  if (!IsAdult() && (IsGuest() || !IsRegistered())) AddictionRegisterWindow::Open();
}

void AntiAddictionSystem::CheckShowPrivacy() {
  if (AntiSetting::Required().showPrivacy && !AntiSaveSystem::HasAgreePrivacy()) ShowPrivacy();
}

void AntiAddictionSystem::ShowPrivacy() {
  if (PrepareCanvas()) AddictionPrivacyWindow::Open();
}

// Does not check the number: the caller must have done so. The birthday is stored before IsAdult
// is asked, as the age is worked out from it.
void AntiAddictionSystem::Internal_RegisterSuccess(const std::string& id) {
  AntiSaveSystem::SetIsGuest(false);
  AntiSaveSystem::SetBirthDay(AntiUtil::GetBrithdayFromIdCard(id));
  AntiSaveSystem::SaveNow();
  // The birthday is masked on purpose; keep it out of the log.
  Log::Info("实名认证成功,生日：*** 是否成年：{}", IsAdult() ? "True" : "False");
  if (!IsAdult()) AddictionWarningWindow::Open(Warning::underAgeWarning);
  AntiMessageBoard::ShowMessage(AntiSetting::Required().registerSuccessText);
  OnTimeUIStateChanged().Raise();
}

// Sets the guest flag and leaves any stored birthday in place. isRegister just picks between the
// two messages.
void AntiAddictionSystem::Internal_RegisterGuestSuccess(bool isRegister) {
  AntiSaveSystem::SetIsGuest(true);
  AntiSaveSystem::SaveNow();
  Log::Info("当前为游客模式登录");
  const AntiSetting& setting = AntiSetting::Required();
  AntiMessageBoard::ShowMessage(isRegister ? setting.guestRegisterSuccessText
                                           : setting.guestLoginText);
  if (!isTimeEnd) AddictionWarningWindow::Open(Warning::guestWarning);
  OnTimeUIStateChanged().Raise();
}

void AntiAddictionSystem::CleanAllInfo() {
  // Does not save by itself; the SaveNow in CleanRegisterInfo, called next, writes these changes
  // too.
  AntiSaveSystem::CleanPlayInfo();
  CleanRegisterInfo();
  CleanPayInfo();
}

// The guest flag is kept, so a guest still counts as registered afterwards.
void AntiAddictionSystem::CleanRegisterInfo() {
  AntiSaveSystem::SetBirthDay("");
  AntiSaveSystem::SaveNow();
}

}  // namespace game
