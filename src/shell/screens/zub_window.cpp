#include "shell/screens/zub_window.h"

#include "engine/ui/panel.h"
#include "input_ui/config.h"
#include "input_ui/navigation.h"
#include "shell/zub.h"

namespace game {

void ZubWindow::Describe(Type<ZubWindow>& type) {
  type.Extends<ZubScreen>()
      .Field("child", &ZubWindow::child)
      .Field("model", &ZubWindow::model)
      .Field("priority", &ZubWindow::priority)
      .Field("priorityOrder", &ZubWindow::priorityOrder)
      .Field("openButtonType", &ZubWindow::openButtonType)
      .Field("closeByClickModal", &ZubWindow::closeByClickModal)
      .Field("m_UiStateThreshold", &ZubWindow::m_UiStateThreshold)
      .Field("_closeEnable", &ZubWindow::_closeEnable)
      .Method("CloseByBackKey", &ZubWindow::CloseByBackKey);
}

void ZubWindow::CloseByBackKey() {
  if (_closeEnable) CloseScreen();
}

void ZubWindow::CloseByClickModal() {
  if (closeByClickModal) CloseByBackKey();
}

bool ZubWindow::IsConflict(Ref<ZubWindow> other) const {
  return other &&
         std::pair(other->priority, other->priorityOrder) >= std::pair(priority, priorityOrder);
}

int ZubWindow::Depth() const { return windowPanel ? windowPanel->depth : 0; }

std::string ZubWindow::SortingLayerName() const {
  return windowPanel ? windowPanel->sortingLayer.Name() : "";
}

int ZubWindow::SortingLayerOrder() const { return windowPanel ? windowPanel->order : 0; }

void ZubWindow::OnCreate() {
  ZubScreen::OnCreate();
  if (child) windowPanel = child->Get<Panel>();
  focusType = game::FocusType::window;
}

void ZubWindow::OnActivateHandle() {
  ZubScreen::OnActivateHandle();
  m_OnShowedCurNavItem = ZubNavigationControl::CurrentHoverItem();
  Config::SetStateThreshold(m_UiStateThreshold);
}

void ZubWindow::OnShowIng(const Values& args) {
  ZubScreen::OnShowIng(args);
  On_WindowStateHandle().Raise(screenName, true);
  EnterFocus();
}

void ZubWindow::OnShowed() {
  ZubScreen::OnShowed();
  Zub::UpdateTipState();
}

void ZubWindow::OnClosing() {
  ZubScreen::OnClosing();
  On_WindowStateHandle().Raise(screenName, false);
  ExitFocus();
  ZubNavigationControl::SetHover(m_OnShowedCurNavItem);
  Config::SetStateThreshold(0.5f);
}

void ZubWindow::OnClosed() {
  ZubScreen::OnClosed();
  Zub::UpdateTipState();
}

void ZubWindow::OnButtonHandle(ButtonType type) {
  ZubScreen::OnButtonHandle(type);
  if (type == ButtonType::back || (type == openButtonType && type != ButtonType::none)) {
    CloseByBackKey();
  }
}

}  // namespace game
