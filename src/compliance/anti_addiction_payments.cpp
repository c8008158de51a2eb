// The pay gate and the monthly account of `AntiAddictionSystem`.
#include <algorithm>

#include "compliance/anti_addiction_system.h"
#include "compliance/anti_save_system.h"
#include "compliance/windows/notice_windows.h"
#include "engine/platform/clock.h"

namespace game {

// Starts the account afresh when the stored month is not the current one; within the same month it
// changes nothing. The month is set before the amount is cleared, so that the save in
// `CleanPayInfo` comes after both.
void AntiAddictionSystem::CheckMonth() {
  const int month = LocalClock::Now().month;
  if (IsAdult() || AntiSaveSystem::PayMonth() == month) return;
  AntiSaveSystem::SetPayMonth(month);
  CleanPayInfo();
  Log::Info("充值金额清空:{}月", month);
}

// A guest or unregistered player is refused without a window; passing a limit opens one.
bool AntiAddictionSystem::CheckPayAvailable(int amount) {
  using Warning = AddictionWarningWindow::WarningType;
  if (amount < 0) return false;
  if (!hasInit) return true;
  if (IsGuest() || !IsRegistered()) return false;

  const int once = CurrentLimitPayAmountOnce(), month = CurrentLimitPayAmountMonth();
  const bool overOnce = once >= 0 && amount > once;
  // Added in 64 bits, as the sum can exceed an `int`. Reaching the limit is allowed: with 150 paid
  // of 200, a payment of 50 passes and 51 does not.
  const bool overMonth = month >= 0 && int64_t{PayAmountMonth()} + amount > month;
  if (!overOnce && !overMonth) return true;
  // When both limits are passed, the warning is about the single payment.
  AddictionWarningWindow::Open(overOnce ? Warning::limitPayOnce : Warning::limitPayMonth);
  return false;
}

void AntiAddictionSystem::RecordPayAmount(int amount) {
  if (IsAdult() || amount < 0) return;
  // The total stops at the largest `int` instead of wrapping to a negative amount.
  const int64_t total = std::min<int64_t>(int64_t{PayAmountMonth()} + amount, INT32_MAX);
  AntiSaveSystem::SetPayAmount(static_cast<int>(total));
  AntiSaveSystem::SaveNow();
  Log::Info("当月充值金额：{}", total);
}

// -1 stands for no limit, here and in the functions below. Adults get it, and so does an age that
// no range covers.
int AntiAddictionSystem::CurrentLimitPayAmountOnce() const {
  return IsAdult() ? -1 : GetLimitPayAmount(CurrentAge(), PayLimitType::Once);
}

int AntiAddictionSystem::CurrentLimitPayAmountMonth() const {
  return IsAdult() ? -1 : GetLimitPayAmount(CurrentAge(), PayLimitType::Month);
}

int AntiAddictionSystem::RemainPayAmount() const {
  const int limit = CurrentLimitPayAmountMonth();
  // Clamped so that a total above the limit leaves 0: with a limit of 400 and 450 paid, 400 - 400.
  return limit < 0 ? -1 : limit - Clamp(PayAmountMonth(), 0, limit);
}

int AntiAddictionSystem::PayAmountMonth() const { return AntiSaveSystem::PayAmount(); }

const AntiSetting::AntiPayRange* AntiAddictionSystem::GetLimitPaySetting(int age) const {
  for (const auto& range : AntiSetting::Required().paySetting.limitSettings) {
    // The upper age is excluded: a range from 8 to 16 covers 15 but not 16. Where ranges overlap,
    // the first one wins.
    if (range.minAge <= age && age < range.maxAge) return &range;
  }
  return nullptr;
}

const AntiSetting::AntiPayRange* AntiAddictionSystem::GetLimitPaySetting() const {
  return GetLimitPaySetting(CurrentAge());
}

int AntiAddictionSystem::GetLimitPayAmount(int age, PayLimitType type) const {
  const auto* range = GetLimitPaySetting(age);
  if (!range) return -1;
  return type == PayLimitType::Once ? range->limitMoneyOnce : range->limitMoneyMonth;
}

void AntiAddictionSystem::CleanPayInfo() {
  AntiSaveSystem::SetPayAmount(0);
  AntiSaveSystem::SaveNow();
}

}  // namespace game
