/*
 * Two windows ask for consent and show the terms it covers. The consent window lets its toggle
 * decide whether agreeing is possible; agreeing stores the flag in AntiSaveSystem, and that flag
 * also decides whether back may leave the window. Its detail button opens the second window, which
 * starts a download routine each time it is shown and falls back on a text file of the kit when
 * the download fails.
 */
#include "compliance/windows/privacy_windows.h"

#include "compliance/anti_save_system.h"
#include "compliance/anti_setting.h"
#include "compliance/ui/anti_gui_control.h"
#include "compliance/ui/anti_widgets.h"
#include "engine/io/content.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"

namespace game {

namespace {
constexpr size_t kLongestTerms = 96 << 10;  // Some thirty thousand characters.
}

void AddictionPrivacyWindow::Describe(Type<AddictionPrivacyWindow>& type) {
  type.Extends<AntiWindow>()
      .Field("agreeBtn", &AddictionPrivacyWindow::agreeBtn)
      .Field("disagreeBtn", &AddictionPrivacyWindow::disagreeBtn)
      .Field("agreeToggle", &AddictionPrivacyWindow::agreeToggle)
      .Field("agreeLabel", &AddictionPrivacyWindow::agreeLabel)
      .Method("ClickPrivacyBtn", &AddictionPrivacyWindow::ClickPrivacyBtn)
      .Method("ClickDetailBtn", &AddictionPrivacyWindow::ClickDetailBtn);
}

void AddictionPrivacyWindow::Open() { AntiGUIControl::OpenWindow(WINDOW_NAME); }

// The buttons are wired here, while the two link clicks are registered by name in Describe.
void AddictionPrivacyWindow::OnCreate() {
  agreeBtn->onClick.Add({this, &AddictionPrivacyWindow::OnClickAgree});
  disagreeBtn->onClick.Add({this, &AddictionPrivacyWindow::OnClickDisagree});
  agreeToggle->onChange.Add({this, &AddictionPrivacyWindow::OnAgreeToggle});
  // No toggle event has fired yet, so the button and its label are brought in line with the toggle
  // by hand.
  UpdateBtnState();
}

// The stored consent counts here, not the toggle: ticking it without pressing agree still leaves
// back without effect.
void AddictionPrivacyWindow::OnBackScreenHandle() {
  if (AntiSaveSystem::HasAgreePrivacy()) AntiWindow::OnBackScreenHandle();
}

void AddictionPrivacyWindow::UpdateBtnState() {
  agreeBtn->interactable = agreeToggle->IsOn();
  // The label takes the opposite sense of the button: true means that agreeing is blocked.
  agreeLabel->UpdateLabelState(!agreeBtn->interactable);
}

void AddictionPrivacyWindow::OnClickAgree() {
  // Stored before the window closes, so whatever the closing sets off already finds the consent.
  AntiSaveSystem::SetHasAgreePrivacy(true);
  CloseScreen();
}

void AddictionPrivacyWindow::OnClickDisagree() {
  CloseScreen();
  Application::Quit();
}

void AddictionPrivacyWindow::ClickPrivacyBtn() {
  Application::OpenUrl(AntiSetting::Address(AntiSetting::Required().privacyPageUrl));
}

void AddictionPrivacyWindow::ClickDetailBtn() { PrivacyDetailWindow::Open(); }

void PrivacyDetailWindow::Describe(Type<PrivacyDetailWindow>& type) {
  type.Extends<AntiWindow>()
      .Field("closeBtn", &PrivacyDetailWindow::closeBtn)
      .Field("scrollRect", &PrivacyDetailWindow::scrollRect)
      .Field("descText", &PrivacyDetailWindow::descText);
}

void PrivacyDetailWindow::Open() { AntiGUIControl::OpenWindow(WINDOW_NAME); }

void PrivacyDetailWindow::OnCreate() {
  closeBtn->onClick.Add({this, &PrivacyDetailWindow::CloseScreen});
}

void PrivacyDetailWindow::ChangeDesc(const std::string& text) {
  // Switched off before the text goes in, since the text may come from the network.
  descText->colorTags = false;
  descText->SetText(text);
}

// Shows a placeholder, waits a frame at a time for the reply, then replaces the placeholder with
// the terms or a substitute.
Routine PrivacyDetailWindow::DownloadText() {
  ChangeDesc("正在读取隐私政策内容，请稍候...");
  HttpRequest request(AntiSetting::Address(AntiSetting::Required().privacyTextUrl),
                      {.maxBytes = kLongestTerms});
  while (!request.IsDone()) co_await NextFrame{};
  if (request.Failed()) {
    Log::Warning("隐私协议读取失败:{}", request.Error());
    // The local copy comes first; the error message appears only when that file cannot be had
    // either.
    ChangeDesc(Content::Read("Privacy_CN.txt")
                   .value_or("隐私私政策内容读取失败，请重试:" + request.Error()));
  } else {
    ChangeDesc(request.Text());
  }
  // The new text differs in length from the placeholder, so the scroll position is reset after the
  // frame that set it.
  co_await EndOfFrame{};
  scrollRect->ResetPosition();
}

}  // namespace game
