/*
 * Shows a message with one or two buttons and passes the player's choice to a callback. Show packs
 * its arguments into a list for the window system, and OnShowIng unpacks them by position, so both
 * must keep the same order. The flag awaitsAnswer_ is set on each showing and cleared on closing;
 * it lets one answer through and ignores later ones.
 */
#include "input_ui/alert_window.h"

#include <utility>

#include "data/text/scene_label.h"
#include "engine/ui/layout.h"
#include "input_ui/navigation.h"
#include "shell/app/zub_manager.h"

namespace game {

void AlertWindow::Describe(Type<AlertWindow>& type) {
  type.Extends<ZubWindow>()
      .Field("descLabel", &AlertWindow::descLabel)
      .Field("grid", &AlertWindow::grid)
      .Field("confirmObj", &AlertWindow::confirmObj)
      .Field("cancleObj", &AlertWindow::cancleObj)
      .Method("ConfirmHandle", &AlertWindow::ConfirmHandle)
      .Method("CancleHandle", &AlertWindow::CancleHandle)
      .Method("CloseSelf", &AlertWindow::CloseSelf);
}

void AlertWindow::Show(const std::string& content, AlertButtonType buttonType,
                       const Callback<>& confirmAction, const Callback<>& cancleAction,
                       const Callback<>& closeAction) {
  if (!ZubManager::IsReady()) return;
  GUIControl::OpenWindow(ScreenName::Alert, false,
                         {content, buttonType, confirmAction, cancleAction, closeAction});
}

void AlertWindow::Show(const std::string& content, const Callback<>& confirmAction) {
  Show(content, AlertButtonType::confirmAndCancel, confirmAction);
}

void AlertWindow::OnShowIng(const Values& args) {
  ZubWindow::OnShowIng(args);
  awaitsAnswer_ = true;
  // All five positions are read below, so a shorter list leaves the text, buttons and callbacks as
  // they were.
  if (args.size() < 5) return;
  descLabel->ChangeText(args[0].As<std::string>().value_or(""));
  currentType = args[1].As<AlertButtonType>().value_or(AlertButtonType::confirm);
  // Off first, so that whichever buttons appear ask for the hover afresh.
  confirmObj->SetActive(false);
  cancleObj->SetActive(false);
  // Each button is hidden only by the type that names the other one alone, so confirmAndCancel
  // passes both tests and shows both.
  confirmObj->SetActive(currentType != AlertButtonType::cancel);
  cancleObj->SetActive(currentType != AlertButtonType::confirm);
  grid->Reposition();
  confirm = args[2].As<Callback<>>().value_or(nullptr);
  cancle = args[3].As<Callback<>>().value_or(nullptr);
  closeAction = args[4].As<Callback<>>().value_or(nullptr);
}

void AlertWindow::OnClosing() {
  ZubWindow::OnClosing();
  // The flag is cleared before the callback runs, so closeAction runs at most once per showing,
  // even if it leads back here.
  if (std::exchange(awaitsAnswer_, false)) closeAction();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): closing may replace the stored callback.
void AlertWindow::Answer(Callback<> action) {
  if (!awaitsAnswer_) return;
  // Closing comes first so that the action can open another alert, which would be ignored while
  // this one is still open.
  CloseScreen();
  action();
}

void AlertWindow::CloseByBackKey() {
  // Only an alert with both buttons takes the back key, as a cancel; one with a single button
  // stays open.
  if (currentType == AlertButtonType::confirmAndCancel) CancleHandle();
}

void AlertWindow::OnButtonHandle(ButtonType type) {
  ZubWindow::OnButtonHandle(type);
  // Once it is answered the hover is back on whatever lies under the alert.
  if (type != ButtonType::confirm || !awaitsAnswer_) return;
  // The hover may rest on an item outside the alert, and the check on the owner keeps a confirm
  // press from setting that item off.
  const auto item = ZubNavigationControl::GetHoverItem<ZubUINavigationItemExt>();
  if (item && item->Owner().IsInside(Owner())) item->OnConfirm();
}

void AlertWindow::OnAxisPressHandle(bool left, bool right, bool up, bool down) {
  ZubWindow::OnAxisPressHandle(left, right, up, down);
  // Up and down are dropped, so the hover moves only sideways between the buttons.
  ZubNavigationControl::Move(left, right, false, false);
}

}  // namespace game
