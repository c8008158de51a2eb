// A screen is shown and hidden as a unit, with optional effects: closed, opening, shown, closing.
#pragma once

#include "shell/base/base_scene_object.h"
#include "shell/screens/screen_name.h"

namespace game {

namespace Zubworks {
class BaseEffect;
}

class ZubScreen : public BaseSceneObject {
 public:
  static void Describe(Type<ZubScreen>& type);

  // On a screen that is open, or still closing, this only clears `IsShowed`; the arguments are
  // lost.
  void ShowScreen(const Values& args = {});
  void OpenScreen() { ShowScreen(); }
  void CloseScreen();

  // The object that is shown and hidden; by default the screen's own.
  Ref<Object> Target();
  // From the start of a show until a close has finished.
  bool IsOpened() const { return isOpened; }
  // The show has finished and no close has begun.
  bool IsShowed() const { return isShowed; }

  Ref<Object> target;
  ScreenName screenName = ScreenName::None;
  Ref<Zubworks::BaseEffect> showEffect, closeEffect;
  CallbackList<> On_ShowingHandle, On_ShowedHandle, On_ClosingHandle, On_ClosedHandle;

 protected:
  virtual void OnShowIng(const Values& args) {}
  virtual void OnShowed() {}
  virtual void OnClosing() {}
  virtual void OnClosed() {}

  bool isOpened = false;
  bool isShowed = false;

 private:
  void PlayThen(const Ref<Zubworks::BaseEffect>& effect, void (ZubScreen::*step)());
  void DetachFromEffects();
  void Showed();
  void CloseMe();
};

// A page: it fills the screen, and one is current at a time.
class ZubScene : public ZubScreen {};

}  // namespace game
