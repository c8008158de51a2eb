/*
 * Moves a factor by the frame's time and hands its eased value to the subclass's Apply. Enabling
 * the component hooks Step to the animation phase; Step calls Advance, which waits out the delay,
 * moves the factor, then stops, wraps or turns it according to the style.
 */
#include "engine/animation/tween.h"

namespace engine {

void Tween::Describe(Type<Tween>& type) {
  type.Extends<Component>()
      .Field("duration", &Tween::duration)
      .Field("delay", &Tween::delay)
      .Field("style", &Tween::style)
      .Field("curve", &Tween::curve)
      .Field("group", &Tween::group)
      .Field("unscaledTime", &Tween::unscaledTime)
      .Field("onFinished", &Tween::onFinished)
      .Method("Play", &Tween::Play)
      .Method("PlayForward", &Tween::PlayForward)
      .Method("PlayReverse", &Tween::PlayReverse)
      .Method("Replay", &Tween::Replay)
      .Method("Toggle", &Tween::Toggle)
      .Method("ResetToBeginning", &Tween::ResetToBeginning);
}

void Tween::Play(bool forward) {
  forward_ = forward;
  SetEnabled(true);
}

void Tween::Replay(bool forward) {
  Play(forward);
  // Comes after Play because the direction decides which end is the beginning.
  ResetToBeginning();
}

// At 0 it plays forward and at 1 backward; at 0.4 on the way forward it turns back.
void Tween::Toggle() { Play(factor_ <= 0 || (factor_ < 1 && !forward_)); }

void Tween::ResetToBeginning() {
  waited_ = 0;
  factor_ = forward_ ? 0 : 1;
  Sample(factor_);
}

void Tween::Sample(float factor) { Apply(curve.Evaluate(Clamp01(factor))); }

void Tween::Restart(float seconds) {
  duration = seconds;
  delay = waited_ = factor_ = 0;
  style = Style::Once;
  curve = Ease::linear;
  onFinished.Clear();
  Play(true);
}

void Tween::WhenEnabled() { ListenWhileEnabled(Frame::On(Phase::Animation), &Tween::Step); }

// Once switched off itself, a tween waits its full delay at the next enabling, though its factor
// stays.
void Tween::WhenDisabled() {
  // An inactive object only pauses its tweens.
  if (!Enabled()) waited_ = 0;
}

void Tween::Step() {
  if (!ActiveAndEnabled()) return;
  Guarded([this] { Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
}

void Tween::Advance(float seconds) {
  if (waited_ < delay) {
    waited_ += seconds;
    if (waited_ < delay) return;
    // Time beyond the delay counts: delay 0.5, waited 0.4 and a frame of 0.2 leave 0.1 to play.
    seconds = waited_ - delay;
  }
  // Without a duration one step covers the whole course, which also avoids dividing by zero.
  const float step = duration > 0 ? seconds / duration : 1;
  factor_ += forward_ ? step : -step;
  const bool arrived = forward_ ? factor_ >= 1 : factor_ <= 0;
  if (!arrived) return Sample(factor_);

  if (style == Style::Once || duration <= 0) {
    factor_ = Clamp01(factor_);
    // Disabled before the handlers run, so one that plays this tween again is not undone
    // afterwards.
    SetEnabled(false);
    Sample(factor_);
    onFinished.Execute();
    return;
  }
  if (style == Style::Loop) {
    factor_ = Repeat(factor_, 1);
  } else {
    // There and back is one lap of length 2.
    const float lap = Repeat(forward_ ? factor_ : 2 - factor_, 2);
    // Overshoot is carried through the turn: 1.25 forward becomes 0.75 backward, and -0.25
    // backward becomes 0.25 forward.
    forward_ = lap < 1;
    factor_ = forward_ ? lap : 2 - lap;
  }
  Sample(factor_);
}

}  // namespace engine
