/*
 * Builds show and close animations from tweens that share one group number, which a player on the
 * owner runs on the target. OnReadyCreate takes the number and makes the player, subclasses add or
 * adopt tweens in OnCreate, and Play starts the group. The switch effect at the end stands apart:
 * it keeps a callback for subclasses that animate in their own way.
 */
#include "shell/effects/screen_effects.h"

#include "engine/animation/tween_player.h"
#include "engine/animation/tweens.h"

namespace game {
namespace Zubworks {

void BaseEffect::Describe(Type<BaseEffect>& type) {
  type.Extends<BaseObject>()
      .Field("target", &BaseEffect::target)
      .Field("animationCurve", &BaseEffect::animationCurve)
      .Field("duration", &BaseEffect::duration)
      .Field("delay", &BaseEffect::delay)
      .Method("Play", &BaseEffect::Play);
}

void BaseEffect::OnReadyCreate() {
  BaseObject::OnReadyCreate();
  if (!target) Log::Error("请设置需要添加效果的target!");
  // Must be set before tweens are added, since AddEffect copies it into them. The counter starts
  // at 100, so the first effect of a run gets 101.
  group = ++tweenGroup();
  playTween = Owner().Add<TweenPlayer>();
  playTween->target = target;
  playTween->group = group;
  playTween->resetIfIdle = true;
  playTween->onFinished.Add({this, &BaseEffect::EffectFinish});
}

void BaseEffect::OnTeardownHandle() {
  BaseObject::OnTeardownHandle();
  if (playTween) playTween->onFinished.Remove({this, &BaseEffect::EffectFinish});
}

void BaseEffect::Play(bool forward) {
  if (playTween) playTween->Play(forward);
}

void BaseEffect::AddEffect(Tween& tweener) const { tweener.group = group; }

void BaseEffect::Configure(Tween& tween) const {
  tween.curve = animationCurve;
  tween.SetEnabled(false);
  tween.duration = duration;
  tween.delay = delay;
  AddEffect(tween);
}

void AlphaEffect::Describe(Type<AlphaEffect>& type) {
  type.Extends<BaseEffect>()
      .Field("alphaFrom", &AlphaEffect::alphaFrom)
      .Field("alphaTo", &AlphaEffect::alphaTo);
}

void AlphaEffect::OnCreate() {
  BaseEffect::OnCreate();
  AddEffect<TweenAlpha>(alphaFrom, alphaTo);
}

void FallEffect::Describe(Type<FallEffect>& type) {
  type.Extends<AlphaEffect>()
      .Field("fromPosition", &FallEffect::fromPosition)
      .Field("toPosition", &FallEffect::toPosition);
}

void FallEffect::OnCreate() {
  // AlphaEffect adds the fade under the same group, so one Play runs both.
  AddEffect<TweenPosition>(fromPosition, toPosition);
  AlphaEffect::OnCreate();
}

void PopUpEffect::Describe(Type<PopUpEffect>& type) {
  type.Extends<AlphaEffect>()
      .Field("fromScale", &PopUpEffect::fromScale)
      .Field("toScale", &PopUpEffect::toScale);
}

void PopUpEffect::OnCreate() {
  AddEffect<TweenScale>(fromScale, toScale);
  AlphaEffect::OnCreate();
}

void UIPlayEffect::Describe(Type<UIPlayEffect>& type) {
  type.Extends<BaseEffect>().Field("tweens", &UIPlayEffect::tweens);
}

void UIPlayEffect::OnCreate() {
  BaseEffect::OnCreate();
  // This overload changes only the group: the tweens keep their own curve, duration and delay, not
  // the ones set on this component.
  for (const Ref<Tween>& tween : tweens) AddEffect(*tween);
}

}  // namespace Zubworks

void BaseSwitchEffect::Describe(Type<BaseSwitchEffect>& type) {
  type.Extends<BaseObject>()
      .Method("PlayEffect",
              static_cast<void (BaseSwitchEffect::*)()>(&BaseSwitchEffect::PlayEffect))
      .Method("StopEffect", &BaseSwitchEffect::StopEffect)
      .Method("CleanEffect", &BaseSwitchEffect::CleanEffect);
}

void BaseSwitchEffect::PlayEffect(Callback<> finish) {
  // Stored before the play starts, so a subclass that calls Finished from inside OnPlayHandle
  // still reaches it.
  finishHandle = std::move(finish);
  OnPlayHandle();
}

void BaseSwitchEffect::Finished() {
  OnFinishHandle();
  finishHandle();
}

void BaseSwitchEffect::CleanEffect() {
  // Forgotten before the stop, so a Finished called from OnStopHandle can no longer reach the old
  // caller.
  finishHandle = nullptr;
  OnStopHandle();
}

}  // namespace game
