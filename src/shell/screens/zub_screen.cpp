/*
 * Takes a screen through showing, shown, closing and closed, with a hook and then a notice at each
 * stage. ShowScreen and CloseScreen play their effect, whose end leads on to Showed or CloseMe;
 * without an effect that step runs at once. isOpened stays true until CloseMe, so a show requested
 * during the close effect does not start.
 */
#include "shell/screens/zub_screen.h"

#include "shell/effects/screen_effects.h"

namespace game {

void ZubScreen::Describe(Type<ZubScreen>& type) {
  type.Extends<BaseSceneObject>()
      .Field("target", &ZubScreen::target)
      .Field("screenName", &ZubScreen::screenName)
      .Field("showEffect", &ZubScreen::showEffect)
      .Field("closeEffect", &ZubScreen::closeEffect)
      .Method("OpenScreen", &ZubScreen::OpenScreen)
      .Method("CloseScreen", &ZubScreen::CloseScreen);
}

Ref<Object> ZubScreen::Target() {
  if (!target) target = &Owner();
  return target;
}

void ZubScreen::ShowScreen(const Values& args) {
  isShowed = false;
  if (isOpened) return;
  isOpened = true;
  DetachFromEffects();
  Target()->SetActive(true);
  OnShowIng(args);
  On_ShowingHandle.Raise();
  // The login page is left from inside its own `OnShowIng`.
  if (isOpened) PlayThen(showEffect, &ZubScreen::Showed);
}

void ZubScreen::CloseScreen() {
  if (!isOpened) return;
  OnClosing();
  On_ClosingHandle.Raise();
  isShowed = false;
  // A show effect that is still running must not reach Showed once the close has begun.
  DetachFromEffects();
  PlayThen(closeEffect, &ZubScreen::CloseMe);
}

void ZubScreen::PlayThen(const Ref<Zubworks::BaseEffect>& effect, void (ZubScreen::*step)()) {
  if (!effect) return (this->*step)();
  // Added before Play, since an effect without a target finishes at once.
  effect->On_FinishedHandle.Add(this, step);
  effect->Play(true);
}

void ZubScreen::DetachFromEffects() {
  if (showEffect) showEffect->On_FinishedHandle.Remove(this, &ZubScreen::Showed);
  if (closeEffect) closeEffect->On_FinishedHandle.Remove(this, &ZubScreen::CloseMe);
}

void ZubScreen::Showed() {
  isShowed = true;
  DetachFromEffects();
  OnShowed();
  On_ShowedHandle.Raise();
}

void ZubScreen::CloseMe() {
  DetachFromEffects();
  isOpened = false;
  Target()->SetActive(false);
  OnClosed();
  On_ClosedHandle.Raise();
}

}  // namespace game
