/*
 * Drives a factor between 0 and 1 and passes its eased value on through Sample; the two tweens at
 * the end apply it to an opacity or a position. Playing sets the sign of the rate, enables the
 * component and takes a first Step. Each Step adds rate times elapsed time, folds the result by
 * style, and ends a Once run with the finish event. mStarted ties these together: whatever clears
 * it makes the next Step begin the delay again.
 */
#include "compliance/ui/anti_tweener.h"

#include "engine/render/renderer.h"
#include "engine/ui/widget.h"

namespace game {

void AntiTweener::Describe(Type<AntiTweener>& type) {
  type.Extends<AntiBaseObject>()
      .Field("easeMethod", &AntiTweener::easeMethod)
      .Field("style", &AntiTweener::style)
      .Field("animationCurve", &AntiTweener::animationCurve)
      .Field("ignoreTimeScale", &AntiTweener::ignoreTimeScale)
      .Field("useFixedTime", &AntiTweener::useFixedTime)
      .Field("delay", &AntiTweener::delay)
      .Field("duration", &AntiTweener::duration)
      .Field("tweenGroup", &AntiTweener::tweenGroup)
      .Field("finishEvent", &AntiTweener::finishEvent)
      .Method("PlayForward", &AntiTweener::PlayForward)
      .Method("PlayReverse", &AntiTweener::PlayReverse)
      .Method("Toggle", &AntiTweener::Toggle);
}

void AntiTweener::Internal_Play(bool forward, bool resetToBeginning) {
  mAmountPerDelta = std::abs(amountPerDelta()) * (forward ? 1.f : -1.f);
  SetEnabled(true);
  // Comes after the direction is set, because that decides whether the beginning is 0 or 1.
  if (resetToBeginning) ResetToBeginning();
  Step();
}

void AntiTweener::Stop(bool resetToBeginning) {
  SetEnabled(false);
  if (resetToBeginning) ResetToBeginning();
}

void AntiTweener::TogglePlay() { Enabled() ? Stop() : Play(); }

void AntiTweener::Toggle() {
  // Away from 0 the present direction is reversed; at 0 there is nothing to go back to, so it runs
  // forward.
  mAmountPerDelta = mFactor > 0 ? -amountPerDelta() : std::abs(amountPerDelta());
  SetEnabled(true);
}

void AntiTweener::Kill() {
  OnBeKilledHandle();
  Destroy(Ref<Component>(this));
}

void AntiTweener::ResetToBeginning() {
  mStarted = false;
  SetUpFactor(IsForward() ? 0 : 1);
}

void AntiTweener::SetupTo(float factor) {
  mFactor = factor;
  // An active tween shows the new factor in its next Step; an inactive one has none coming, so it
  // is sampled now.
  if (!ActiveAndEnabled()) Sample(mFactor, false);
}

void AntiTweener::SetUpFactor(float factor) {
  SetTweenFactor(factor);
  Sample(mFactor, false);
}

void AntiTweener::Reset() {
  // Once a run has begun, its start and end are not overwritten.
  if (mStarted) return;
  SetStartToCurrentValue();
  SetEndToCurrentValue();
}

// Returns the settings to a forward, linear, single run and drops the listeners, but leaves
// duration as it was.
void AntiTweener::ResetValue() {
  mStarted = mAutoKill = mPause = useFixedTime = false;
  mFactor = delay = mTime = 0;
  mAmountPerDelta = std::abs(amountPerDelta());
  style = Style::Once;
  easeMethod = AntiEaseMethod::linear;
  animationCurve = {};
  ignoreTimeScale = true;
  _pendingStep.Stop();
  RemoveAllOnFinished();
  OnResetHandle();
}

// Looks one step ahead without moving the factor. Delay and pause are not considered.
float AntiTweener::GetNextFactor() { return EasedFactor(Wrapped(Advanced(Delta()))); }

float AntiTweener::amountPerDelta() {
  if (duration == 0) return 1000;
  // The rate is worked out again only when duration has changed, and keeps its direction. A
  // duration of 2 gives 0.5 a second, or -0.5 in reverse.
  if (std::exchange(mDuration, duration) != duration) {
    mAmountPerDelta = std::abs(1 / duration) * (mAmountPerDelta < 0 ? -1.f : 1.f);
  }
  return mAmountPerDelta;
}

// Start and end values must be set before this call, since it applies the end value immediately.
void AntiTweener::FinishIfInstant() {
  if (duration > 0) return;
  Sample(1, true);
  SetEnabled(false);
}

void AntiTweener::OnActivateHandle() {
  if (isStarted) _pendingStep = StartRoutine(StepAtEndOfFrame());
}

void AntiTweener::OnDeactivateHandle() {
  // Enabling the tween again goes through the delay anew, while the factor stays where it was.
  mStarted = false;
  _pendingStep.Stop();
}

void AntiTweener::OnTeardownHandle() {
  AntiBaseObject::OnTeardownHandle();
  RemoveAllOnFinished();
}

Routine AntiTweener::StepAtEndOfFrame() {
  co_await EndOfFrame{};
  // Cleared first, because Step may disable the tween, and the deactivation hook would then stop
  // the very routine that is running.
  _pendingStep = {};
  Step();
}

float AntiTweener::Delta() const {
  if (!useFixedTime) return ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
  // Fixed steps are not multiplied by the time scale; a scale of 0 merely stops them, unless it is
  // ignored.
  return ignoreTimeScale || Time::Scale() > 0 ? Time::kFixedStep : 0;
}

float AntiTweener::Advanced(float delta) {
  return mFactor + (duration == 0 ? 1 : amountPerDelta() * delta);
}

// Keeps the part beyond the end. At 1.25, Loop goes on from 0.25 and PingPong from 0.75; at -0.25,
// PingPong goes on from 0.25.
float AntiTweener::Wrapped(float factor) const {
  if (style == Style::Loop && factor > 1) return Repeat(factor, 1);
  if (style == Style::PingPong && factor > 1) return 1 - Repeat(factor, 1);
  if (style == Style::PingPong && factor < 0) return Repeat(-factor, 1);
  return factor;
}

float AntiTweener::EasedFactor(float factor) const {
  // The custom curve is used with the linear method alone; any other method replaces it.
  if (easeMethod == AntiEaseMethod::linear) return animationCurve.Evaluate(Clamp01(factor));
  return AntiTweenMath::GetEasingFunction(easeMethod)(0, 1, Clamp01(factor));
}

void AntiTweener::Step() {
  float delta = Delta();
  if (!std::exchange(mStarted, true)) {
    // The first step counts no time, so a run without delay starts by showing its starting factor,
    // however long the last frame took.
    delta = mTime = 0;
    mStartTime = delay;
  }
  // Returns before time is added, so a pause also holds up the delay.
  if (mPause) return;
  mTime += delta;
  if (mTime < mStartTime) return;

  const float advanced = Advanced(delta);
  const bool pastAnEnd = advanced < 0 || advanced > 1;
  mFactor = Wrapped(advanced);
  // The factor has been folded back already; turning the rate makes the following steps go the
  // same way.
  if (style == Style::PingPong && pastAnEnd) mAmountPerDelta = -mAmountPerDelta;
  // Looping styles leave here each time and never raise the finish event. A Once run of no
  // duration goes on to finish in its first step after the delay.
  if (style != Style::Once || (!pastAnEnd && duration != 0)) return Sample(mFactor, false);

  SetTweenFactor(mFactor);
  Sample(mFactor, true);
  // Disabled before the event, so a listener that plays the tween again is not switched off
  // afterwards. Killing comes last, when the listeners have run.
  SetEnabled(false);
  finishEvent.Execute();
  if (mAutoKill) Kill();
}

void AntiTweenAlpha::Describe(Type<AntiTweenAlpha>& type) {
  type.Extends<AntiTweener>().Field("from", &AntiTweenAlpha::from).Field("to", &AntiTweenAlpha::to);
}

Ref<AntiTweenAlpha> AntiTweenAlpha::Begin(Object& object, float duration, float alpha) {
  const auto tween = AntiTweener::Begin<AntiTweenAlpha>(object, duration);
  // Starts from the opacity the object has now, which must be read before FinishIfInstant can
  // change it.
  tween->from = tween->value();
  tween->to = alpha;
  tween->FinishIfInstant();
  return tween;
}

void AntiTweenAlpha::Cache() {
  // Set even if nothing is found, so the search is made once. A group is preferred to a widget,
  // and a widget to a renderer.
  mCached = true;
  target_ = Get<WidgetGroup>();
  if (!target_) target_ = Get<Widget>();
  if (!target_) target_ = Get<Renderer>();
}

// Points into the component itself, so reading and writing share one lookup. With no target it is
// null: value then reads 1 and SetValue does nothing.
float* AntiTweenAlpha::Opacity() {
  if (!mCached) Cache();
  if (const auto group = target_.As<WidgetGroup>()) return &group->alpha;
  if (const auto widget = target_.As<Widget>()) return &widget->color.a;
  if (const auto renderer = target_.As<Renderer>()) return &renderer->color.a;
  return nullptr;
}

float AntiTweenAlpha::value() { return Opacity() ? *Opacity() : 1; }

void AntiTweenAlpha::SetValue(float alpha) {
  if (float* opacity = Opacity()) *opacity = alpha;
}

void AntiTweenPosition::Describe(Type<AntiTweenPosition>& type) {
  type.Extends<AntiTweener>()
      .Field("from", &AntiTweenPosition::from)
      .Field("to", &AntiTweenPosition::to)
      .Field("worldSpace", &AntiTweenPosition::worldSpace);
}

Ref<AntiTweenPosition> AntiTweenPosition::Begin(Object& object, float duration, Vec3 position,
                                                std::optional<bool> inWorldSpace) {
  const auto tween = AntiTweener::Begin<AntiTweenPosition>(object, duration);
  // Settled before the start is read, as both ends must be measured in the same space. Without the
  // argument the tween keeps its own setting.
  tween->worldSpace = inWorldSpace.value_or(tween->worldSpace);
  tween->from = tween->value();
  tween->to = position;
  tween->FinishIfInstant();
  return tween;
}

void AntiTweenPosition::SetValue(Vec3 position) {
  worldSpace ? Owner().SetPosition(position) : Owner().SetLocalPosition(position);
}

void AntiTweenPosition::OnUpdate(float factor, bool) {
  // The factor is not clamped here: from 0 to 10, a factor of 1.1 gives 11.
  SetValue(AntiTweenMath::GetValueFromFactor(from, to, factor));
}

}  // namespace game
