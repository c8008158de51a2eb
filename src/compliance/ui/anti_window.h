// The kit's screens and windows, which show and close within the call, and the backdrop under them.
#pragma once

#include <string>

#include "compliance/ui/anti_base_object.h"

namespace engine {
class Widget;
}

namespace game {

class AntiScreen : public AntiBaseObject {
 public:
  using ScreenHandle = CallbackList<Ref<AntiScreen>>;
  static inline PerRun<ScreenHandle> On_ShowingHandle, On_ShowedHandle;
  static inline PerRun<ScreenHandle> On_ClosingHandle, On_ClosedHandle;

  static void Describe(Type<AntiScreen>& type);

  // Shows it unless it is open; closes it if it is.
  void ChangeUI(bool show, const Values& arg = {});
  void OpenScreen() { ChangeUI(true); }
  void ShowScreen(const Values& arg) { ChangeUI(true, arg); }
  void SetScreenShow(const Values& arg) { ChangeUI(true, arg); }
  void CloseScreen() { ChangeUI(false); }
  void SetScreenClose() { ChangeUI(false); }
  // Closes without the closing hook and event.
  void SetClose();
  void BackScreen();

  bool IsOpened() const { return isOpened; }
  bool IsShowed() const { return isShowed; }
  bool IsClosed() const { return isClosed; }
  // What is shown and hidden: by default its own object.
  Ref<Object> Target();
  virtual Ref<Object> TweenTarget() { return Target(); }

  Ref<Object> target;
  bool donotCache = false;
  std::string screenName;

 protected:
  virtual void OnShowIng(const Values& arg) {}
  virtual void OnShowed() {}
  virtual void OnClosing() {}
  virtual void OnClosed() {}
  virtual void OnBackScreenHandle() {}

 private:
  bool isOpened = false;
  bool isShowed = false;
  bool isClosed = true;
};

class AntiWindow : public AntiScreen {
 public:
  static void Describe(Type<AntiWindow>& type);

  Ref<Object> TweenTarget() override { return child; }
  // Counts only for the current window.
  void ClickDarkModal();

  // Its place among its siblings. An object without a widget has none.
  int Depth() const;
  void SetDepth(int depth);
  void SetTopDepth();
  void SetBottomDepth() { SetDepth(0); }

  Ref<Object> child;
  bool modal = true;
  float modalAlpha = 0.3f;

 protected:
  void OnBackScreenHandle() override;
  virtual void OnClickModalHandle() {}
};

class AntiDarkModal : public AntiBaseObject {
 public:
  static void Describe(Type<AntiDarkModal>& type);

  // Lies directly under that window.
  void Show(Ref<AntiWindow> parent);
  void Close();
  void OnClickDarkModal();
  int CurrentDepth() const { return _currentDepth; }

  Ref<Widget> darkImage;

 private:
  Ref<AntiWindow> bindWindow;
  int _currentDepth = 0;
};

}  // namespace game
