// The kit's own tweens. A tweener steps while it is enabled; the first step only arms it.
#pragma once

#include "compliance/ui/anti_base_object.h"
#include "compliance/ui/anti_tween_math.h"

namespace game {

class AntiTweener : public AntiBaseObject {
 public:
  ENGINE_MEMBER_ENUM(Style, Once, Loop, PingPong);
  enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

  static void Describe(Type<AntiTweener>& type);

  // The object's tweener of that class and of group 0, made if need be, reset and enabled.
  template <class T>
  static Ref<T> Begin(Object& object, float duration) {
    Ref<T> tweener;
    for (const Ref<T>& candidate : object.GetAll<T>()) {
      if (!tweener && candidate->tweenGroup == 0) tweener = candidate;
    }
    if (!tweener) tweener = object.Add<T>();
    tweener->ResetValue();
    tweener->duration = duration;
    tweener->SetEnabled(true);
    return tweener;
  }

  AntiTweener& SetAutoKill(bool autoKill) { return Set(mAutoKill, autoKill); }
  AntiTweener& SetEasyType(AntiEaseMethod method) { return Set(easeMethod, method); }
  AntiTweener& SetDelay(float seconds) { return Set(delay, seconds); }
  AntiTweener& SetLoopType(Style loopType) { return Set(style, loopType); }
  AntiTweener& SetRecycleAble(bool recycleAble) { return Set(isRecycleAble, recycleAble); }
  void SetOnFinished(Callback<> action) { finishEvent.Add(std::move(action)); }
  void RemoveAllOnFinished() { finishEvent.Clear(); }

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play() { Play(IsForward()); }
  void Play(bool forward) { Internal_Play(forward, false); }
  void Replay() { Replay(IsForward()); }
  void Replay(bool forward) { Internal_Play(forward, true); }
  void Stop(bool resetToBeginning = false);
  void Pause() { mPause = true; }
  void UnPause() { mPause = false; }
  void TogglePause() { mPause = !mPause; }
  void TogglePlay();
  // Turns round, or goes forward when it stands at 0.
  void Toggle();
  void Active() { SetEnabled(true); }
  void Kill();

  // To the start of its present direction.
  void ResetToBeginning();
  void SetupToBeginning() { SetupTo(0); }
  void SetupToEnd() { SetupTo(1); }
  void SetUpFactor(float factor);
  float tweenFactor() const { return mFactor; }
  void SetTweenFactor(float factor) { mFactor = Clamp01(factor); }
  void Reset();
  // Back to the defaults, but for its duration, its group and whether it may be reused.
  void ResetValue();
  void Sample(float factor, bool isFinished) { OnUpdate(EasedFactor(factor), isFinished); }
  float GetNextFactor();
  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  // The factor's change in a second; its sign is the direction.
  float amountPerDelta();
  Direction direction() { return amountPerDelta() < 0 ? Direction::Reverse : Direction::Forward; }
  bool IsForward() { return direction() == Direction::Forward; }
  bool IsPause() const { return mPause; }
  bool IsPlaying() const { return !mPause && Enabled(); }
  bool IsRecycleable() const { return !isSequenced && isRecycleAble; }

  AntiEaseMethod easeMethod = AntiEaseMethod::linear;  // `linear` means: by the curve.
  Style style = Style::Once;
  Curve animationCurve;
  bool ignoreTimeScale = true;
  bool useFixedTime = false;
  float delay = 0;
  float duration = 1;
  int tweenGroup = 0;
  HandlerList finishEvent;

 protected:
  virtual void OnResetHandle() {}
  virtual void OnUpdate(float factor, bool isFinished) = 0;
  virtual void OnBeKilledHandle() {}
  // What a `Begin` of no duration does.
  void FinishIfInstant();

  void OnStart() override { Step(); }
  void OnActivateHandle() override;
  void Update() override { Step(); }
  void OnDeactivateHandle() override;
  void OnTeardownHandle() override;

 private:
  template <class T>
  AntiTweener& Set(T& field, T value) {
    field = value;
    return *this;
  }
  void Internal_Play(bool forward, bool resetToBeginning);
  void SetupTo(float factor);
  void Step();
  Routine StepAtEndOfFrame();
  float Delta() const;
  float Advanced(float delta);
  float Wrapped(float factor) const;
  float EasedFactor(float factor) const;

  bool mStarted = false;
  float mStartTime = 0;
  float mDuration = 0;
  float mAmountPerDelta = 1000;
  float mFactor = 0;
  bool mAutoKill = false;
  bool mPause = false;
  float mTime = 0;
  bool isSequenced = false;
  bool isRecycleAble = true;
  RoutineHandle _pendingStep;
};

// Fades the first that its object has of: a widget group, a widget, a renderer.
class AntiTweenAlpha : public AntiTweener {
 public:
  static void Describe(Type<AntiTweenAlpha>& type);
  static Ref<AntiTweenAlpha> Begin(Object& object, float duration, float alpha);

  float value();
  void SetValue(float alpha);
  void Cache();
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  float from = 1, to = 1;

 protected:
  void OnUpdate(float factor, bool) override { SetValue(Lerp(from, to, Clamp01(factor))); }

 private:
  float* Opacity();

  bool mCached = false;
  Ref<Component> target_;
};

class AntiTweenPosition : public AntiTweener {
 public:
  static void Describe(Type<AntiTweenPosition>& type);
  static Ref<AntiTweenPosition> Begin(Object& object, float duration, Vec3 position,
                                      std::optional<bool> inWorldSpace = {});

  Object& cachedTransform() const { return Owner(); }
  Vec3 value() const { return worldSpace ? Owner().Position() : Owner().LocalPosition(); }
  void SetValue(Vec3 position);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  Vec3 from, to;
  bool worldSpace = false;

 protected:
  void OnUpdate(float factor, bool) override;
};

}  // namespace game
