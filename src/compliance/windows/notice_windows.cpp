/*
 * Builds and shows the notices about play time and payment, and the age rating text. Open passes a
 * warning type to the window, OnShowIng keeps it and turns it into text, and OnClosed uses the
 * same type to decide what follows. Texts come from the settings, except the payment notice, which
 * is composed here from the limit that applies.
 */
#include "compliance/windows/notice_windows.h"

#include "compliance/anti_addiction_system.h"
#include "compliance/ui/anti_gui_control.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"

namespace game {

namespace {

// The texts are data, so a stray brace in one must not throw.
std::string Filled(const std::string& text, int first, int second = 0) {
  // Texts without a placeholder pass through unchanged. With 20 and 21, "{0}-{1}" becomes "20-21";
  // where the caller gives no second number, "{1}" becomes 0.
  return ReplaceAll(ReplaceAll(text, "{0}", std::to_string(first)), "{1}", std::to_string(second));
}

}  // namespace

void AddictionWarningWindow::Describe(Type<AddictionWarningWindow>& type) {
  type.Extends<AntiWindow>()
      .Field("headerText", &AddictionWarningWindow::headerText)
      .Field("contentText", &AddictionWarningWindow::contentText)
      .Field("scrollRect", &AddictionWarningWindow::scrollRect)
      .Method("ClickClose", &AddictionWarningWindow::ClickClose);
}

bool AddictionWarningWindow::Open(WarningType type) {
  // A notice already on screen keeps its type and text; the caller learns from false that the new
  // one was not shown.
  if (AntiGUIControl::IsWindowShow(WINDOW_NAME)) return false;
  AntiGUIControl::OpenWindow(WINDOW_NAME, false, {Property{type}});
  return true;
}

void AddictionWarningWindow::OnShowIng(const Values& arg) {
  // Opening without arguments keeps the previous property, while an argument of another type falls
  // back to a default one.
  if (!arg.empty()) _currentProperty = arg[0].As<Property>().value_or(Property());
  contentText->SetText(ContentOf(_currentProperty.warningType));
  if (scrollRect) scrollRect->ResetPosition();
}

std::string AddictionWarningWindow::ContentOf(WarningType type) {
  const AntiSetting& setting = AntiSetting::Required();
  const int minutes = AntiAddictionSystem::Instance()->AllowPlayMinutes();
  switch (type) {
    case WarningType::warning:
      return setting.hasPayContent ? setting.warningText : setting.warningText_NoPay;
    case WarningType::timeEnd: return Filled(setting.timeEndText, minutes);
    case WarningType::limitTime:
      return Filled(setting.limitHourText, setting.playHourMin, setting.playHourMax);
    case WarningType::underAgeWarning:
      return Filled(setting.registerSuccessText_UnderAge, setting.playHourMin, setting.playHourMax);
    case WarningType::limitPayOnce: return PaymentNotice(true);
    case WarningType::limitPayMonth: return PaymentNotice(false);
    case WarningType::guestWarning: return Filled(setting.guestWarningText, minutes);
  }
  return {};
}

std::string AddictionWarningWindow::PaymentNotice(bool once) {
  const auto* range = AntiAddictionSystem::Instance()->GetLimitPaySetting();
  if (!range) return {};
  // The limits are stored in hundredths of a yuan and rounded down: 5000 gives 50, while 99 gives
  // 0 and so selects the sentence that rules out payment altogether.
  const int yuan = (once ? range->limitMoneyOnce : range->limitMoneyMonth) / 100;
  const std::string who = GetPlayerDesc(range->minAge, range->maxAge);
  const std::string sentence = yuan < 1
                                   ? fmt::format("{0}不得提供游戏充值服务。", who)
                                   : fmt::format("{0}，{1}充值金额{2}不得超过{3}元人民币。", who,
                                                 once ? "单次" : "每月", once ? "" : "累计", yuan);
  return fmt::format("为保护未成年人身心健康成长，根据相关政策要求，{0}", sentence);
}

std::string AddictionWarningWindow::GetPlayerDesc(int minAge, int maxAge) {
  // A lower bound of 0 or less is left out of the phrase: 0 and 8 name users under 8, while 8 and
  // 16 name those from 8 to under 16.
  if (minAge <= 0) return fmt::format("未满{0}周岁的用户", maxAge);
  return fmt::format("{0}周岁以上未满{1}周岁的用户", minAge, maxAge);
}

// Runs on each close, whichever way it was asked for, so closing a time notice quits the game and
// closing the general warning goes on to the registration check. Other types just close.
void AddictionWarningWindow::OnClosed() {
  const WarningType type = _currentProperty.warningType;
  if (type == WarningType::warning) AntiAddictionSystem::Instance()->CheckRegister();
  if (type == WarningType::timeEnd || type == WarningType::limitTime) {
    Application::Quit();
    Log::Info("关闭游戏");
  }
}

void AgeTipWindow::Describe(Type<AgeTipWindow>& type) {
  type.Extends<AntiWindow>()
      .Field("closeBtn", &AgeTipWindow::closeBtn)
      .Field("scrollRect", &AgeTipWindow::scrollRect)
      .Field("descText", &AgeTipWindow::descText);
}

void AgeTipWindow::Open() { AntiGUIControl::OpenWindow(WINDOW_NAME); }

void AgeTipWindow::OnCreate() {
  closeBtn->onClick.Add({this, &AgeTipWindow::CloseScreen});
  // The text is set on creation, not on showing, so showing the same window again does not reread
  // the settings.
  descText->SetText(AntiSetting::Required().ageTipContent);
}

}  // namespace game
