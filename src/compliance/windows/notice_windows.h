// The kit's windows that only tell: the notices, and what the age rating means.
#pragma once

#include <string>

#include "compliance/ui/anti_window.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace game {

// Closing `warning` leads on to the registration; closing `timeEnd` or `limitTime` quits the game.
class AddictionWarningWindow : public AntiWindow {
 public:
  static constexpr const char* WINDOW_NAME = "AntiAddictionWarningWindow";

  enum class WarningType {
    warning,
    timeEnd,
    limitTime,
    underAgeWarning,
    limitPayOnce,
    limitPayMonth,
    guestWarning
  };
  struct Property {
    WarningType warningType = WarningType::warning;
  };

  static void Describe(Type<AddictionWarningWindow>& type);
  // False while a notice is shown; the new one is dropped.
  static bool Open(WarningType type);
  static std::string GetPlayerDesc(int minAge, int maxAge);

  void ClickClose() { CloseScreen(); }

  Ref<Label> headerText, contentText;
  Ref<ScrollView> scrollRect;

 protected:
  void OnShowIng(const Values& arg) override;
  void OnClosed() override;

 private:
  static std::string ContentOf(WarningType type);
  static std::string PaymentNotice(bool once);

  Property _currentProperty;
};

class AgeTipWindow : public AntiWindow {
 public:
  static constexpr const char* WINDOW_NAME = "AgeTipWindow";

  static void Describe(Type<AgeTipWindow>& type);
  static void Open();

  Ref<Button> closeBtn;
  Ref<ScrollView> scrollRect;
  Ref<Label> descText;

 protected:
  void OnCreate() override;
  void OnStart() override { scrollRect->ResetPosition(); }
};

}  // namespace game
