#include "input_ui/tweens/play_ui_tweens.h"

#include "engine/animation/tween.h"

namespace game {
namespace {

using TweenList = std::vector<Ref<Tween>>;

void PlayAll(const TweenList& tweens, bool forward, bool reset) {
  for (const Ref<Tween>& tween : tweens) {
    if (!tween) continue;
    tween->Play(forward);
    if (reset) tween->ResetToBeginning();
  }
}

void ToggleAll(const TweenList& tweens, bool reset) {
  for (const Ref<Tween>& tween : tweens) {
    if (!tween) continue;
    if (reset) tween->ResetToBeginning();
    tween->Toggle();
  }
}

void CloseAll(const TweenList& tweens) {
  for (const Ref<Tween>& tween : tweens) {
    if (tween) tween->SetEnabled(false);
  }
}

void EndAll(const TweenList& tweens) {
  for (const Ref<Tween>& tween : tweens) {
    if (!tween) continue;
    tween->SetFactor(1);
    if (!tween->ActiveAndEnabled()) tween->Sample(1);
  }
}

}  // namespace

void PlayUITweens::Describe(Type<PlayUITweens>& type) {
  type.Extends<Component>()
      .Field("tweenGroup", &PlayUITweens::tweenGroup)
      .Field("includeChildren", &PlayUITweens::includeChildren)
      .Method("PlayTweens", &PlayUITweens::PlayForward)
      .Method("PlayForward", &PlayUITweens::PlayForward)
      .Method("PlayReverse", &PlayUITweens::PlayReverse)
      .Method("ToggleTweens", &PlayUITweens::ToggleTweens)
      .Method("ResetTweens", &PlayUITweens::ResetTweens)
      .Method("CloseTweens", &PlayUITweens::CloseTweens)
      .Method("SetupToEnd", &PlayUITweens::SetupToEnd);
}

const TweenList& PlayUITweens::Tweens() {
  if (!tweens) {
    tweens = includeChildren ? Owner().GetAllInChildren<Tween>(Inactive::Include)
                             : Owner().GetAll<Tween>();
  }
  return *tweens;
}

bool PlayUITweens::IsAllowTween(const Tween& tween) const {
  return tweenGroup == 0 || tween.group == tweenGroup;
}

TweenList PlayUITweens::Allowed() {
  TweenList allowed = Tweens();
  std::erase_if(allowed,
                [this](const Ref<Tween>& tween) { return !tween || !IsAllowTween(*tween); });
  return allowed;
}

void PlayUITweens::PlayTweens(bool forward) {
  PlayTweens(forward, true);
  PlayEvent.Raise(forward);
}

void PlayUITweens::PlayTweens(bool forward, bool reset) {
  CloseTweens();
  PlayAll(Allowed(), forward, reset);
}

void PlayUITweens::ToggleTweens(bool reset) { ToggleAll(Allowed(), reset); }

void PlayUITweens::ResetTweens() {
  for (const Ref<Tween>& tween : Allowed()) tween->ResetToBeginning();
}

void PlayUITweens::CloseTweens() { CloseAll(Allowed()); }

void PlayUITweens::SetupToEnd() { EndAll(Allowed()); }

void PlayTweenTrigger::Describe(Type<PlayTweenTrigger>& type) {
  type.Extends<TriggerObject>()
      .Field("target", &PlayTweenTrigger::target)
      .Field("tweens", &PlayTweenTrigger::tweens)
      .Method("PlayTweens", &PlayTweenTrigger::PlayFromStart)
      .Method("ToggleTweens", &PlayTweenTrigger::ToggleTweens)
      .Method("CloseTweens", &PlayTweenTrigger::CloseTweens)
      .Method("SetupToEnd", &PlayTweenTrigger::SetupToEnd);
}

const TweenList& PlayTweenTrigger::Tweens() {
  if (!target) target = &Owner();
  if (!tweens) tweens = target->GetAll<Tween>();
  return *tweens;
}

void PlayTweenTrigger::PlayTweens(bool forward, bool reset) { PlayAll(Tweens(), forward, reset); }

void PlayTweenTrigger::ToggleTweens(bool reset) { ToggleAll(Tweens(), reset); }

void PlayTweenTrigger::CloseTweens() { CloseAll(Tweens()); }

void PlayTweenTrigger::SetupToEnd() { EndAll(Tweens()); }

void PlayTweenTrigger::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  PlayTweens();
}

void PlayTweenTrigger::TurnOffHandle() {
  TriggerObject::TurnOffHandle();
  CloseTweens();
}

}  // namespace game
