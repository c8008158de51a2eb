// The timing of a change from one value to another. Subclasses say what changes.
#pragma once

#include "engine/animation/curve.h"
#include "engine/engine.h"

namespace engine {

// A tween runs while it is enabled. One that plays once disables itself at its end.
class Tween : public Component {
 public:
  ENGINE_MEMBER_ENUM(Style, Once, Loop, PingPong);

  static void Describe(Type<Tween>& type);

  // Starts the object's ungrouped tween of that class afresh, adding one if need be: once, linear,
  // with no delay and no finish handlers. The caller sets its ends.
  template <class T>
  static Ref<T> Begin(Ref<Object> object, float duration) {
    Ref<T> tween;
    for (const Ref<T>& candidate : object->GetAll<T>()) {
      if (!tween && candidate->group == 0) tween = candidate;
    }
    if (!tween) tween = object->Add<T>();
    tween->Restart(duration);
    return tween;
  }
  // The same with both ends. With no duration it shows the end at once and stays disabled.
  template <class T, class V>
  static Ref<T> Begin(Ref<Object> object, float duration, const V& from, const V& to) {
    const Ref<T> tween = Begin<T>(object, duration);
    tween->from = from;
    tween->to = to;
    if (duration <= 0) {
      tween->Sample(1);
      tween->SetEnabled(false);
    }
    return tween;
  }

  // Goes on from where it stands. The finish is never reported from inside the call.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Plays the whole course in that direction.
  void Replay(bool forward);
  // Turns round and plays; from either end, towards the other.
  void Toggle();
  // Shows the start of the current direction, and waits the delay again.
  void ResetToBeginning();
  // Shows the state at a factor without moving the tween there.
  void Sample(float factor);

  // 0 at `from` and 1 at `to`, before easing.
  void SetFactor(float factor) { factor_ = Clamp01(factor); }
  bool IsForward() const { return forward_; }

  float duration = 1;
  float delay = 0;
  Style style = Style::Once;
  Curve curve;
  int group = 0;
  bool unscaledTime = false;
  HandlerList onFinished;

 protected:
  // The eased factor, which some curves take beyond 0 and 1.
  virtual void Apply(float factor) = 0;

  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void Restart(float seconds);
  void Step();
  void Advance(float seconds);

  float factor_ = 0;
  float waited_ = 0;
  bool forward_ = true;
};

// A tween between two values of one type.
template <class V>
class RangeTween : public Tween {
 public:
  static void Describe(Type<RangeTween>& type) {
    type.template Extends<Tween>().Field("from", &RangeTween::from).Field("to", &RangeTween::to);
  }

  V from{}, to{};

 protected:
  RangeTween() = default;
  RangeTween(const V& start, const V& end) : from(start), to(end) {}

  V At(float factor) const { return factor == 1 ? to : Lerp(from, to, factor); }
};

}  // namespace engine
