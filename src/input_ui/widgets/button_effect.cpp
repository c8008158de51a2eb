#include "input_ui/widgets/button_effect.h"

#include "engine/ui/controls.h"
#include "input_ui/navigation.h"
#include "input_ui/widgets/click_area.h"

namespace game {

void ButtonEffect::Describe(Type<ButtonEffect>& type) {
  type.Extends<BaseObject>()
      .Field("clickArea", &ButtonEffect::clickArea)
      .Field("tweenTarget", &ButtonEffect::tweenTarget)
      .Field("btnTween", &ButtonEffect::btnTween)
      .Field("navigationItem", &ButtonEffect::navigationItem)
      .Method("PressDown", &ButtonEffect::PressDown)
      .Method("PressUp", &ButtonEffect::PressUp);
}

void ButtonEffect::OnStart() {
  BaseObject::OnStart();
  if (clickArea) {
    clickArea->pressHandles.Add({this, &ButtonEffect::PressByTouch});
    clickArea->releaseHandles.Add({this, &ButtonEffect::ReleaseByTouch});
    clickArea->hoverInHandles.Add({this, &ButtonEffect::HoverInByTouch});
    clickArea->hoverOutHandles.Add({this, &ButtonEffect::HoverOutByTouch});
  }
  if (!navigationItem) navigationItem = Get<ZubNavigationItem>();
  if (navigationItem) {
    navigationItem->OnNavigationChanged.Add(this, &ButtonEffect::OnHoverChangedHandle);
  }
  OnHoverChangedHandle();
}

Ref<ButtonScale> ButtonEffect::ButtonTween() {
  if (!btnTween) btnTween = Get<ButtonScale>();
  if (!btnTween) {
    btnTween = Owner().Add<ButtonScale>();
    btnTween->target = tweenTarget;
    btnTween->followsPointer = !clickArea;
  }
  return btnTween;
}

bool ButtonEffect::IsHover() const { return ZubNavigationControl::IsHover(navigationItem); }
void ButtonEffect::OnHoverChangedHandle() { ButtonTween()->ShowHover(IsHover()); }
void ButtonEffect::PressDown() { ButtonTween()->ShowPress(); }
void ButtonEffect::PressUp() { OnHoverChangedHandle(); }

void ButtonEffect::PressByTouch() {
  pressDownByTouchHandle.Raise();
  PressDown();
}

void ButtonEffect::ReleaseByTouch() {
  pressUpByTouchHandle.Raise();
  PressUp();
}

void ButtonEffect::HoverInByTouch() {
  if (!IsHover()) ButtonTween()->ShowHover(true);
}

void ButtonEffect::HoverOutByTouch() {
  if (!IsHover()) ButtonTween()->ShowHover(false);
}

}  // namespace game
