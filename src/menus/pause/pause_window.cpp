#include "menus/pause/pause_window.h"

#include "gameplay/level/object_control.h"
#include "input_ui/navigation.h"
#include "shell/util/zub_tool.h"
#include "shell/zub.h"
#include "sound/ui_sounds.h"

namespace game {

void PauseWindow::Describe(Type<PauseWindow>& type) {
  type.Extends<ZubWindow>()
      .Field("skAnim", &PauseWindow::skAnim)
      .Field("flyInAnim", &PauseWindow::flyInAnim)
      .Field("flyInNormalAnim", &PauseWindow::flyInNormalAnim)
      .Field("flyOutAnim", &PauseWindow::flyOutAnim)
      .Field("emptyAnim", &PauseWindow::emptyAnim)
      .Field("content", &PauseWindow::content)
      .Field("defaultSelectBtn", &PauseWindow::defaultSelectBtn)
      .Method("ClickContinueBtn", &PauseWindow::ClickContinueBtn)
      .Method("ClickBackToMainBtn", &PauseWindow::ClickBackToMainBtn)
      .Method("CloseMe", &PauseWindow::CloseMe);
}

SKAnimCtl& PauseWindow::SkAnimCtl() {
  if (!skAnimCtl) skAnimCtl = std::make_unique<SKAnimCtl>(skAnim);
  return *skAnimCtl;
}

void PauseWindow::ShowNothing() {
  SkAnimCtl().PlayAnimation(emptyAnim, true);
  SkAnimCtl().UpdateImmediately();
}

void PauseWindow::OnShowIng(const Values& args) {
  ZubWindow::OnShowIng(args);
  content->SetActive(false);
  ZubTool::CleanHover();
  canControl = false;
  ShowNothing();
  SkAnimCtl().PlayAnimation(flyInAnim, false, {this, &PauseWindow::FlyInFinish});
}

void PauseWindow::FlyInFinish() {
  SkAnimCtl().PlayAnimation(flyInNormalAnim, true);
  canControl = true;
  // A hover that the player did not make is silent.
  const auto sound = defaultSelectBtn->Get<ButtonSound>();
  if (sound) sound->SetEnabled(false);
  content->SetActive(true);
  Zub::CheckAndHoverTarget(&defaultSelectBtn->Owner());
  if (sound) sound->SetEnabled(true);
}

void PauseWindow::CloseByBackKey() {
  if (!canControl) return;
  content->SetActive(false);
  SkAnimCtl().PlayAnimation(flyOutAnim, false, {this, &PauseWindow::CloseFinish});
}

void PauseWindow::CloseFinish() {
  ShowNothing();
  CloseScreen();
}

void PauseWindow::OnClosing() {
  ZubWindow::OnClosing();
  canControl = true;
}

void PauseWindow::ClickBackToMainBtn() {
  ObjectControl::TweenBackMainScene({this, &PauseWindow::CloseScreen});
}

void PauseWindow::OnButtonHandle(ButtonType type) {
  if (!canControl) return;
  ZubWindow::OnButtonHandle(type);
  if (type != ButtonType::confirm) return;
  if (const auto item = ZubNavigationControl::GetHoverItem<ZubUINavigationItemExt>())
    item->OnConfirm();
}

void PauseWindow::OnAxisPressHandle(bool left, bool right, bool up, bool down) {
  ZubWindow::OnAxisPressHandle(left, right, up, down);
  ZubNavigationControl::Move(left, right, up, down);
}

}  // namespace game
