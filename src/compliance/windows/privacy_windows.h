// The privacy consent, and the terms that it is given to.
#pragma once

#include <string>

#include "compliance/ui/anti_window.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace game {

namespace ZubWorks {
class AntiButtonLabel;
}

// Refusing quits the game.
class AddictionPrivacyWindow : public AntiWindow {
 public:
  static constexpr const char* WINDOW_NAME = "AntiAddictionPrivacyWindow";

  static void Describe(Type<AddictionPrivacyWindow>& type);
  static void Open();

  void OnClickAgree();
  void OnClickDisagree();
  // The terms in the browser, and in the game.
  void ClickPrivacyBtn();
  void ClickDetailBtn();

  Ref<Button> agreeBtn, disagreeBtn;
  Ref<Toggle> agreeToggle;
  Ref<ZubWorks::AntiButtonLabel> agreeLabel;

 protected:
  void OnCreate() override;
  void OnShowIng(const Values&) override { agreeToggle->SetOn(false); }
  // The question has to be answered once; after that the window may simply be left.
  void OnBackScreenHandle() override;

 private:
  void OnAgreeToggle() { UpdateBtnState(); }
  void UpdateBtnState();
};

class PrivacyDetailWindow : public AntiWindow {
 public:
  static constexpr const char* WINDOW_NAME = "AntiPrivacyDetailWindow";

  static void Describe(Type<PrivacyDetailWindow>& type);
  static void Open();

  // Shown as it stands: no colour tag in it is obeyed.
  void ChangeDesc(const std::string& text);

  Ref<Button> closeBtn;
  Ref<ScrollView> scrollRect;
  Ref<Label> descText;

 protected:
  void OnCreate() override;
  void OnShowIng(const Values&) override { StartRoutine(DownloadText()); }

 private:
  Routine DownloadText();
};

}  // namespace game
