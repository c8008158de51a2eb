// The engine of the minor-protection kit: who is playing, whether they may now, and what they may
// spend. Amounts are fen.
#pragma once

#include <optional>
#include <string>

#include "compliance/anti_setting.h"
#include "game.h"

namespace game {

class AntiCanvas;

class AntiAddictionSystem : public Component {
 public:
  using SimpleHandle = CallbackList<>;
  enum class PayLimitType { None, Once, Month };

  static inline PerRun<SimpleHandle> OnPlayTimeChanged, OnTimeUIStateChanged, OnBusyStateChanged;

  static void Describe(Type<AntiAddictionSystem>& type);
  // Made on first use.
  static Ref<AntiAddictionSystem> Instance();

  static bool IsPlatformEnable();
  static bool IsLanguageEnable();
  static bool IsEnable() { return IsPlatformEnable() && IsLanguageEnable(); }
  static bool IsFullDisplay();
  // While one of the kit's windows is up.
  static bool IsBusy();

  static void StartSystemIfNecessary(const AntiData& data = {});
  // Asks for the privacy consent and nothing else, on any platform.
  static void StartPrivacy(const AntiData& data = {});
  void StartSystem(const AntiData& data = {});
  // Makes the canvas that windows and toasts need, unless it exists. False when it cannot be made.
  bool PrepareCanvas();

  bool HasInit() const { return hasInit; }
  bool IsHoliday() const { return isHoliday; }
  bool IsLandscape() const { return antiData.isLandscape; }
  // Where toasts go; none without a canvas.
  Ref<Object> AntiUILayer() const;

  bool IsGuest() const;
  bool IsRegistered() const;
  bool IsAdult() const;
  // -1 when it is not known.
  int CurrentAge() const;
  bool IsTimeLimit() const { return IsGuest() || !IsAdult(); }
  // Whether it is curfew for a minor.
  bool IsInLimitTime() const;

  // The budget is counted and shown, but stops nobody.
  int PlayedSeconds() const;
  void SetPlayedSeconds(int seconds);
  int AllowPlaySeconds() const;
  int AllowPlayMinutes() const;
  int PlayedMinutes() const { return PlayedSeconds() / 60; }
  int RemainSeconds() const;
  int RemainMinutes() const;

  void CheckDay();
  void CheckMonth();
  // True when it asked for the curfew notice.
  bool CheckLimitTime();
  void CheckRegister();
  void CheckShowPrivacy();
  void ShowPrivacy();
  void CheckTimeEnd() {}
  void CheckShowTime() {}

  // The caller records an allowed payment. A limit of -1 is none.
  bool CheckPayAvailable(int amount);
  void RecordPayAmount(int amount);
  int CurrentLimitPayAmountOnce() const;
  int CurrentLimitPayAmountMonth() const;
  int RemainPayAmount() const;
  int PayAmountMonth() const;
  // Null when no range holds the age.
  const AntiSetting::AntiPayRange* GetLimitPaySetting(int age) const;
  const AntiSetting::AntiPayRange* GetLimitPaySetting() const;
  int GetLimitPayAmount(int age, PayLimitType type) const;

  Routine RequestHoliday();
  void Internal_RegisterSuccess(const std::string& id);
  void Internal_RegisterGuestSuccess(bool isRegister);
  void CleanAllInfo();
  void CleanRegisterInfo();
  void CleanPayInfo();

 protected:
  void WhenCreated() override { Owner().KeepAcrossScenes(); }
  void Update() override;

 private:
  void SetStartData(const AntiData& data);
  void DelayCheck();
  Routine GreetMinor();

  double lastTime = 0;
  bool isTimeEnd = false;
  bool isHoliday = false;
  bool hasRequestHoliday = false;
  bool hasInit = false;
  AntiData antiData;
  Ref<AntiCanvas> antiCanvas;
};

}  // namespace game
