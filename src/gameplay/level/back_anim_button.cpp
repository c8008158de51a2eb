#include "gameplay/level/back_anim_button.h"

#include "gameplay/level/object_control.h"
#include "shell/screens/gui_control.h"
#include "shell/zub.h"

namespace game {

void BackAnimButton::Describe(Type<BackAnimButton>& type) {
  type.Extends<SkeletonButton>()
      .Field("flyOutAnim", &BackAnimButton::flyOutAnim)
      .Field("flyInAnim", &BackAnimButton::flyInAnim)
      .Field("emptyAnim", &BackAnimButton::emptyAnim)
      .Method("OnClickBack", &BackAnimButton::OnClickBack);
}

void BackAnimButton::OnStart() {
  SkeletonButton::OnStart();
  GUIControl::On_WindowChangeHandle().Add(this, &BackAnimButton::OnWindowStateHandle);
}

void BackAnimButton::OnClickBack() {
  if (!Zub::CanPause() || !CanControl()) return;
  Zub::SetIsUICanControl(false);
  SetCanControl(false);
  skAnimCtl->PlayAnimation(flyOutAnim, false, {this, &BackAnimButton::FlyOutFinish});
}

void BackAnimButton::FlyOutFinish() {
  Zub::SetIsUICanControl(true);
  skAnimCtl->PlayAnimation(emptyAnim, true);
  if (ObjectControl::instance()) ObjectControl::instance()->DoGameButton(ButtonType::pause);
  // A refused pause changes no window, and would leave the button out for good.
  OnWindowStateHandle();
}

void BackAnimButton::OnWindowStateHandle() {
  // Not while it still flies out: that would drop the step that gives control back.
  const bool isOut = !canControl && skAnimCtl->AnimationName() == emptyAnim;
  if (!isOut || GUIControl::IsWindowShow(ScreenName::Pause)) return;
  skAnimCtl->PlayAnimation(flyInAnim, false, {this, &BackAnimButton::FlyInFinish});
}

void BackAnimButton::FlyInFinish() {
  skAnimCtl->PlayAnimation(normalAnim, true);
  SetCanControl(true);
}

}  // namespace game
