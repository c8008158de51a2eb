/*
 * Points a world-space position tween at two places, plays it forward, and at its end runs the
 * caller's callback before destroying the owning object.
 */
#include "shell/effects/fly_effect.h"

#include "engine/animation/tweens.h"
#include "input_ui/tweens/play_ui_tweens.h"

namespace game {

void FlyEffect::Describe(Type<FlyEffect>& type) {
  type.Extends<BaseObject>()
      .Field("playUiTweens", &FlyEffect::playUiTweens)
      .Field("tweenPos", &FlyEffect::tweenPos)
      .Method("StartFly", static_cast<void (FlyEffect::*)(Vec2, Vec2)>(&FlyEffect::StartFly));
}

void FlyEffect::OnCreate() {
  BaseObject::OnCreate();
  tweenPos->worldSpace = true;
  // Handlers that came with the tween are dropped, so its end leads to OnFlyFinish alone.
  tweenPos->onFinished.Clear();
  tweenPos->onFinished.Add({this, &FlyEffect::OnFlyFinish});
}

void FlyEffect::StartFly(Vec2 fromPos, Vec2 toPos, Callback<> finish) {
  flyFinish = std::move(finish);
  tweenPos->from = fromPos;
  tweenPos->to = toPos;
  playUiTweens->PlayForward();
}

void FlyEffect::OnFlyFinish() {
  flyFinish();
  Destroy(&Owner());
}

}  // namespace game
