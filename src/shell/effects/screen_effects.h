// Show and close animations as components. Each adds its tweens to a target under a group number of
// its own, so that several effects can share one target.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "shell/base/base_object.h"

namespace engine {
class Tween;
class TweenPlayer;
}  // namespace engine

namespace game {
namespace Zubworks {

class BaseEffect : public BaseObject {
 public:
  static void Describe(Type<BaseEffect>& type);

  // Does nothing before the component was created. Without a target it finishes at once.
  void Play(bool forward);

  CallbackList<> On_FinishedHandle;
  Ref<Object> target;
  Curve animationCurve;
  float duration = 1;
  float delay = 0;

 protected:
  void OnReadyCreate() override;
  void OnTeardownHandle() override;

  // Adds a disabled tween between two values to the target, when there is one.
  template <class T, class V>
  Ref<T> AddEffect(const V& from, const V& to) {
    if (!target) return nullptr;
    const Ref<T> tween = target->Add<T>();
    tween->from = from;
    tween->to = to;
    Configure(*tween);
    return tween;
  }
  // Has the effect play an existing tween.
  void AddEffect(Tween& tweener) const;

 private:
  void Configure(Tween& tween) const;
  void EffectFinish() { On_FinishedHandle.Raise(); }

  static inline PerRun<int> tweenGroup{100};
  int group = 0;
  Ref<TweenPlayer> playTween;
};

class AlphaEffect : public BaseEffect {
 public:
  static void Describe(Type<AlphaEffect>& type);

  float alphaFrom = 0, alphaTo = 1;

 protected:
  void OnCreate() override;
};

// Fades and moves.
class FallEffect : public AlphaEffect {
 public:
  static void Describe(Type<FallEffect>& type);

  Vec3 fromPosition, toPosition;

 protected:
  void OnCreate() override;
};

// Fades and grows.
class PopUpEffect : public AlphaEffect {
 public:
  static void Describe(Type<PopUpEffect>& type);

  Vec3 fromScale, toScale{1, 1, 1};

 protected:
  void OnCreate() override;
};

// Plays tweens that scene data has put on the target.
class UIPlayEffect : public BaseEffect {
 public:
  static void Describe(Type<UIPlayEffect>& type);

  std::vector<Ref<Tween>> tweens;

 protected:
  void OnCreate() override;
};

}  // namespace Zubworks

// An effect between two pages, which reports its end through a callback.
class BaseSwitchEffect : public BaseObject {
 public:
  static void Describe(Type<BaseSwitchEffect>& type);

  void PlayEffect(Callback<> finish);
  // For scene data, which has no callback to give.
  void PlayEffect() { PlayEffect({}); }
  // For the subclass, when its animation ends.
  void Finished();
  void StopEffect() { OnStopHandle(); }
  // Stops and forgets the callback.
  void CleanEffect();

 protected:
  virtual void OnPlayHandle() {}
  virtual void OnStopHandle() {}
  virtual void OnFinishHandle() {}

 private:
  Callback<> finishHandle;
};

}  // namespace game
