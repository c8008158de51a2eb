/*
 * Animates a click area: one animation when the pointer enters, another when it leaves, then the
 * normal one in a loop. `FakeHover` sends the same two hover calls from a timed routine.
 */
#include "gameplay/skeletons/skeleton_button.h"

#include "shell/app/zub_manager.h"

namespace game {

void SkeletonButton::Describe(Type<SkeletonButton>& type) {
  type.Extends<ClickArea>()
      .Field("skAnim", &SkeletonButton::skAnim)
      .Field("normalAnim", &SkeletonButton::normalAnim)
      .Field("hoverAnim", &SkeletonButton::hoverAnim)
      .Field("hoverBackAnim", &SkeletonButton::hoverBackAnim)
      .Field("canControl", &SkeletonButton::canControl)
      .Method("FakeHover", &SkeletonButton::FakeHover)
      .Method("PlayNormalAnim", &SkeletonButton::PlayNormalAnim)
      .Method("SetCanControl", &SkeletonButton::SetCanControl);
}

void SkeletonButton::OnCreate() {
  ClickArea::OnCreate();
  skAnimCtl = std::make_unique<SKAnimCtl>(skAnim);
}

bool SkeletonButton::CanControl() const { return canControl && !ZubManager::IsLoading(); }

void SkeletonButton::OnHover(bool isOver) {
  ClickArea::OnHover(isOver);
  // The base class has already heard of the hover; only the animations depend on control.
  if (!CanControl()) return;
  if (isOver) return PlayHoverAnim();
  PlayHoverBackAnim();
}

void SkeletonButton::PlayHoverAnim() {
  if (skAnimCtl) skAnimCtl->PlayAnimation(hoverAnim, false);
}

void SkeletonButton::PlayHoverBackAnim() {
  if (!skAnimCtl) return;
  // A new hover replaces this callback, so the normal animation does not cut into it.
  skAnimCtl->PlayAnimation(hoverBackAnim, false, {this, &SkeletonButton::PlayNormalAnim});
}

void SkeletonButton::PlayNormalAnim() {
  if (skAnimCtl) skAnimCtl->PlayAnimation(normalAnim, true);
}

void SkeletonButton::FakeHover() {
  if (!ActiveAndEnabled()) return;
  // Otherwise the earlier routine would end the new hover early: after calls at 0 and 0.1 s, at
  // 0.25 instead of 0.35 s.
  fakeHover_.Stop();
  fakeHover_ = StartRoutine(HoverBriefly());
}

Routine SkeletonButton::HoverBriefly() {
  OnHover(true);
  co_await Seconds{0.25f};
  OnHover(false);
}

}  // namespace game
