/*
 * Runs the open and close cycle of screens, and places a backdrop directly beneath a window.
 * Opening and closing go through ChangeUI, which ignores a request for the state it already has
 * and calls each hook before its matching event. Stacking order is the sibling index, so a window
 * and its backdrop must share a parent.
 */
#include "compliance/ui/anti_window.h"

#include "compliance/ui/anti_gui_control.h"
#include "engine/ui/widget.h"

namespace game {

namespace {

void MakeLastSibling(Object& object) {
  if (object.Parent()) object.SetSiblingIndex(object.Parent()->ChildCount() - 1);
}

}  // namespace

void AntiScreen::Describe(Type<AntiScreen>& type) {
  type.Extends<AntiBaseObject>()
      .Field("target", &AntiScreen::target)
      .Field("donotCache", &AntiScreen::donotCache)
      .Method("OpenScreen", &AntiScreen::OpenScreen)
      .Method("CloseScreen", &AntiScreen::CloseScreen)
      .Method("BackScreen", &AntiScreen::BackScreen);
}

void AntiScreen::ChangeUI(bool show, const Values& arg) {
  if (show == isOpened) return;
  if (!show) {
    OnClosing();
    On_ClosingHandle().Raise(this);
    return SetClose();
  }
  // The flag is set before the hooks run, so a hook that asks to open the screen again returns at
  // the guard above.
  isOpened = true;
  isShowed = isClosed = false;
  Target()->SetActive(true);
  OnShowIng(arg);
  On_ShowingHandle().Raise(this);
  isShowed = true;
  OnShowed();
  On_ShowedHandle().Raise(this);
}

void AntiScreen::SetClose() {
  // The flags change first, so OnClosed and its listeners already see a closed screen. There is no
  // check for an open one: a call on a closed screen raises the closed event again.
  isOpened = isShowed = false;
  isClosed = true;
  Target()->SetActive(false);
  OnClosed();
  On_ClosedHandle().Raise(this);
}

void AntiScreen::BackScreen() {
  if (isOpened) OnBackScreenHandle();
}

Ref<Object> AntiScreen::Target() {
  if (!target) target = &Owner();
  return target;
}

void AntiWindow::Describe(Type<AntiWindow>& type) {
  type.Extends<AntiScreen>()
      .Field("child", &AntiWindow::child)
      .Field("modal", &AntiWindow::modal)
      .Field("modalAlpha", &AntiWindow::modalAlpha);
}

void AntiWindow::ClickDarkModal() {
  if (AntiGUIControl::IsCurrentWindow(screenName)) OnClickModalHandle();
}

int AntiWindow::Depth() const { return Get<Widget>() ? Owner().SiblingIndex() : 0; }

void AntiWindow::SetDepth(int depth) {
  if (Get<Widget>()) Owner().SetSiblingIndex(depth);
}

void AntiWindow::SetTopDepth() { MakeLastSibling(Owner()); }

void AntiWindow::OnBackScreenHandle() {
  AntiScreen::OnBackScreenHandle();
  CloseScreen();
}

void AntiDarkModal::Describe(Type<AntiDarkModal>& type) {
  type.Extends<AntiBaseObject>()
      .Field("darkImage", &AntiDarkModal::darkImage)
      .Method("OnClickDarkModal", &AntiDarkModal::OnClickDarkModal);
}

void AntiDarkModal::Show(Ref<AntiWindow> parent) {
  bindWindow = parent;
  Owner().SetActive(true);
  // Sibling indexes compare only under one parent, so this has to come before the ordering.
  if (Owner().Parent() != parent->Owner().Parent()) Owner().SetParent(parent->Owner().Parent());
  // Out of the way first, so that the window's index no longer counts the backdrop.
  MakeLastSibling(Owner());
  // With children [backdrop, window, other], moving the backdrop last puts the window at 0;
  // inserting the backdrop at 0 then restores it just beneath.
  Owner().SetSiblingIndex(parent->Depth());
  _currentDepth = Owner().SiblingIndex();
  darkImage->color.a = parent->modalAlpha;
}

void AntiDarkModal::Close() {
  bindWindow = nullptr;
  Owner().SetActive(false);
}

void AntiDarkModal::OnClickDarkModal() {
  if (bindWindow) bindWindow->ClickDarkModal();
}

}  // namespace game
