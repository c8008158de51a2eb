/*
 * Carries hover and press events to the hooks of a puzzle piece. Navigation changes reach
 * OnHoverChangedHandle through a listener that lives from OnStart to teardown; touches on a bound
 * ButtonEffect reach PressDown and PressUp, which can also be called directly.
 */
#include "minigames/base/items.h"

#include "input_ui/navigation.h"
#include "input_ui/widgets/button_effect.h"

namespace game {

void BaseLevelItem::Describe(Type<BaseLevelItem>& type) {
  type.Extends<BaseObject>()
      .Field("controlEnable", &BaseLevelItem::controlEnable)
      .Method("SetControlEnable", &BaseLevelItem::SetControlEnable);
}

void BaseLevelItem::SetControlEnable(bool enable) {
  controlEnable = enable;
  ControlStateChanged();
}

void BaseGameItem::Describe(Type<BaseGameItem>& type) {
  type.Extends<BaseLevelItem>()
      .Field("navItem", &BaseGameItem::navItem)
      .Method("BindButtonEffect", &BaseGameItem::BindButtonEffect)
      .Method("PressDown", &BaseGameItem::PressDown)
      .Method("PressUp", &BaseGameItem::PressUp)
      .Method("HoverThis", &BaseGameItem::HoverThis);
}

void BaseGameItem::OnStart() {
  BaseLevelItem::OnStart();
  navItem->OnNavigationChanged.Add(this, &BaseGameItem::UpdateHover);
  // The listener reports only later changes, so the first look is set here.
  OnHoverChangedHandle();
}

void BaseGameItem::OnActivateHandle() {
  BaseLevelItem::OnActivateHandle();
  // The hover may have changed while the piece was inactive. Before the start this is left to
  // OnStart.
  if (isStarted) OnHoverChangedHandle();
}

void BaseGameItem::OnTeardownHandle() {
  BaseLevelItem::OnTeardownHandle();
  // The navigation item may be gone before the piece is.
  if (navItem) navItem->OnNavigationChanged.Remove(this, &BaseGameItem::UpdateHover);
}

void BaseGameItem::BindButtonEffect(Ref<ButtonEffect> effect) {
  _buttonEffect = effect;
  effect->pressDownByTouchHandle.Add(this, &BaseGameItem::PressDown);
  effect->pressUpByTouchHandle.Add(this, &BaseGameItem::PressUp);
}

void BaseGameItem::PressDown() {
  // A piece without an effect has no pressed look, but its hook runs all the same.
  if (_buttonEffect) _buttonEffect->PressDown();
  OnPressDownHandle();
}

void BaseGameItem::PressUp() {
  if (_buttonEffect) _buttonEffect->PressUp();
  OnPressUpHandle();
}

void BaseGameItem::HoverThis() { ZubNavigationControl::SetHover(navItem); }

bool BaseGameItem::IsHover() const { return ZubNavigationControl::IsHover(navItem); }

}  // namespace game
