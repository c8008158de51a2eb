/*
 * Runs actions that a role performs: waiting, walking or playing an animation. `Play` passes the
 * clip to `Zub`, and `PlayClip` starts it with its performer. Each kind does its work in the
 * `On...Handle` hooks and ends in `FinishAction`, while `CleanAction` abandons it. Timers, walks
 * and animations may report late, so `state_` decides whether a report still counts.
 */
#include "gameplay/actions/action_clips.h"

#include "gameplay/actors/role.h"
#include "gameplay/skeletons/sk_anim_ctl.h"
#include "input_ui/navigation.h"
#include "shell/zub.h"

namespace game {

void ActionClip::Describe(Type<ActionClip>& type) {
  type.Extends<BaseObject>()
      .Field("cancelEnable", &ActionClip::cancelEnable)
      .Field("startHandles", &ActionClip::startHandles)
      .Field("finishHandles", &ActionClip::finishHandles)
      .Method("Play", &ActionClip::Play)
      .Method("FinishAction", &ActionClip::FinishAction);
}

void ActionClip::Play() { Zub::PlayAction(this); }

// The state is set before the hook, which may finish the clip at once. In that case `startHandles`
// still run, after `finishHandles`.
void ActionClip::PlayClip(Role& performer) {
  role = &performer;
  state_ = State::Running;
  OnPlayActionHandle();
  startHandles.Execute();
}

// A clip that is still running goes on, so its listeners must not hear that it was abandoned.
void ActionClip::Refused() {
  if (!IsRunning()) abandonHandle();
}

// The reset hook runs even for an idle clip. The state changes before the other callbacks, so a
// `FinishAction` called from them does nothing.
void ActionClip::CleanAction() {
  OnResetActionHandle();
  if (!IsRunning()) return;
  state_ = State::Abandoned;
  OnAbandonActionHandle();
  abandonHandle();
}

// Goes through the role instead of cleaning only itself, so that the role can let go of the action
// too.
void ActionClip::OnDeactivateHandle() {
  if (IsRunning() && role && role->Owner().ActiveInHierarchy()) role->CleanAction();
}

void ActionClip::FinishAction() {
  if (state_ == State::Abandoned) return;
  // Idle before anything is told, so that a handler can play the clip again and have it stay
  // running.
  state_ = State::Idle;
  OnFinishActionHandle();
  // The role may have moved on to another clip, which this one must not finish.
  if (role && role->CurrentActionClip() == this) role->FinishAction();
  finishHandle(this);
  finishHandles.Execute();
  // Unless those handlers have played it again.
  if (!IsRunning()) OnResetActionHandle();
}

void WaitActionClip::Describe(Type<WaitActionClip>& type) {
  type.Extends<ActionClip>()
      .Field("delay", &WaitActionClip::delay)
      .Method("WaitFinish", &WaitActionClip::WaitFinish);
}

void WaitActionClip::OnPlayActionHandle() {
  // A clip played again waits its full delay anew, without an older timer ending it early.
  CancelTimer("WaitFinish");
  StartTimer("WaitFinish", delay);
}

void WaitActionClip::OnDeactivateHandle() {
  CancelTimer("WaitFinish");
  ActionClip::OnDeactivateHandle();
}

// If the clip is abandoned before the frame ends, `FinishAction` ignores the call.
Routine WaitEndOfFrameClip::FinishAtEndOfFrame() {
  co_await EndOfFrame{};
  FinishAction();
}

void WalkActionClip::Describe(Type<WalkActionClip>& type) {
  type.Extends<ActionClip>()
      .Field("anchorLeft", &WalkActionClip::anchorLeft)
      .Field("anchorRight", &WalkActionClip::anchorRight)
      .Field("forceFace", &WalkActionClip::forceFace)
      .Field("finishFace", &WalkActionClip::finishFace)
      .Field("needStuckWhenFinish", &WalkActionClip::needStuckWhenFinish)
      .Field("stopWalkingWhenFinish", &WalkActionClip::stopWalkingWhenFinish);
}

void WalkActionClip::OnPlayActionHandle() {
  const Vec3 left = anchorLeft->Position(), right = anchorRight->Position();
  const float x = Owner().Position().x;
  // Measured from the clip's own object, not the performer. With anchors at 0 and 10, an object at
  // 4 picks the left one; at 5 the tie goes to the right.
  cachePos = std::abs(left.x - x) < std::abs(right.x - x) ? left : right;

  const Callback<> finish{this, &WalkActionClip::WalkToFinish};
  // Nothing else could release the hero from a clip that cannot be cancelled.
  const Callback<> onNoPath = cancelEnable ? nullptr : finish;
  role->WalkToPosition(cachePos, false, finish,
                       WalkExtraProperty{forceFace, stopWalkingWhenFinish, onNoPath});
}

void WalkActionClip::WalkToFinish() {
  if (!IsRunning()) return;
  FinishAction();
  if (needStuckWhenFinish) Zub::DelayTakeOverControl();
}

void WalkActionClip::OnFinishActionHandle() {
  if (!role) return;
  // Puts the role exactly on the anchor, even when no path led there and the walk finished at
  // once.
  role->SetPosition(cachePos);
  role->ChangeFace(finishFace);
}

void AnimationActionClip::Describe(Type<AnimationActionClip>& type) {
  type.Extends<ActionClip>()
      .Field("skAnim", &AnimationActionClip::skAnim)
      .Field("action", &AnimationActionClip::action)
      .Field("empty", &AnimationActionClip::empty)
      .Field("standIn", &AnimationActionClip::standIn)
      .Field("setHeroToAnchor", &AnimationActionClip::setHeroToAnchor)
      .Field("showHeroWhenFinish", &AnimationActionClip::showHeroWhenFinish)
      .Field("endAnchor", &AnimationActionClip::endAnchor)
      .Field("startFace", &AnimationActionClip::startFace)
      .Field("timeScale", &AnimationActionClip::timeScale)
      .Field("autoFinish", &AnimationActionClip::autoFinish)
      .Field("actionIsLoop", &AnimationActionClip::actionIsLoop)
      .Field("ResetActionIsImmediatelyFlush", &AnimationActionClip::ResetActionIsImmediatelyFlush)
      .Method("AnimFinish", &AnimationActionClip::AnimFinish);
}

// Made on first use, so it does not matter whether creation or playing comes first.
SKAnimCtl& AnimationActionClip::Controller() {
  if (!skAnimCtl) skAnimCtl = std::make_shared<SKAnimCtl>(skAnim);
  return *skAnimCtl;
}

void AnimationActionClip::OnCreate() {
  Controller().PlayAnimation(empty, false);
  Controller().UpdateImmediately();
}

void AnimationActionClip::OnPlayActionHandle() {
  skAnim->timeScale = timeScale;
  role->ChangeFace(startFace);
  if (standIn) TakeHerosPlace();
  // With `autoFinish` the action plays once and `actionIsLoop` has no say. Otherwise `AnimFinish`
  // has to be called from elsewhere, for which it is registered as a method.
  if (autoFinish) {
    Controller().PlayAnimation(action, false, {this, &AnimationActionClip::AnimFinish});
  } else {
    Controller().PlayAnimation(action, actionIsLoop);
  }
  Controller().UpdateImmediately();
  role->SetValid(false);
}

void AnimationActionClip::TakeHerosPlace() {
  Skeleton& hero = *role->skAnim;
  Object& object = skAnim->Owner();
  object.SetPosition(hero.Owner().Position());
  const Vec3 wanted = hero.Owner().WorldScale(), inherited = object.Parent()->WorldScale();
  // Divides out the parent's scale: a hero at 2 under a parent at 0.5 needs a local 4. A mirrored
  // hero keeps its sign. The object needs a parent whose x and y scales are not zero.
  object.SetLocalScale({wanted.x / inherited.x, wanted.y / inherited.y, 1});
  skAnim->sortingLayer = hero.sortingLayer;
  skAnim->order = hero.order;
  skAnim->color = hero.color;
}

void AnimationActionClip::AnimFinish() {
  if (!IsRunning()) return;
  // Moved before it is shown, so the role does not appear at its old place. Both come before
  // `FinishAction`, whose handlers may start the next clip.
  if (setHeroToAnchor && endAnchor) role->SetPosition(endAnchor->Position());
  if (showHeroWhenFinish) role->SetValid(true);
  FinishAction();
}

// A skeleton ignores the name last set, so going back to `empty` lets `action` play again.
void AnimationActionClip::OnResetActionHandle() {
  Controller().PlayAnimation(empty, false);
  if (ResetActionIsImmediatelyFlush) Controller().UpdateImmediately();
}

// Restores the role whatever `showHeroWhenFinish` says, since an abandoned clip never gets through
// `AnimFinish`.
void AnimationActionClip::OnAbandonActionHandle() {
  if (role) role->SetValid(true);
}

}  // namespace game
