// The game's own tweens: along a curve, of the looks of things in a room, and of a plain number.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "game.h"

namespace engine {
class Graphic;
class Line;
class Skeleton;
class Sprite;
}  // namespace engine

namespace game {

// A cubic curve whose two middle points are offsets from its ends.
struct Bezier {
  Vec3 GetPointAtTime(float t) const;

  Vec3 start, startOffset, endOffset, end;
};

// The four objects are read at every step, so moving them bends the path in flight.
class BezierTweenPosition : public Tween {
 public:
  static void Describe(Type<BezierTweenPosition>& type);

  Ref<Object> CachedTransform();
  Vec3 Value() { return CachedTransform()->LocalPosition(); }
  void SetValue(Vec3 position) { CachedTransform()->SetLocalPosition(position); }
  Vec3 StartPosition() const { return PositionOf(start); }
  Vec3 MiddlePosition1() const { return PositionOf(middle1); }
  Vec3 MiddlePosition2() const { return PositionOf(middle2); }
  Vec3 EndPosition() const { return PositionOf(end); }
  game::Bezier Bezier() const;
  Vec3 GetPointAtTime(float factor) const { return Bezier().GetPointAtTime(factor); }

  Ref<Object> target;  // None is its own object.
  Ref<Object> start, middle1, middle2, end;

 protected:
  void Apply(float factor) override { SetValue(GetPointAtTime(factor)); }

 private:
  static Vec3 PositionOf(const Ref<Object>& point) {
    return point ? point->LocalPosition() : Vec3{};
  }
};

// A tween of several components, which it finds on first use and never looks for again.
template <class V>
class GatheringTween : public RangeTween<V> {
 public:
  static void Describe(Type<GatheringTween>& type) {
    type.template Extends<RangeTween<V>>().Field("includeChildren",
                                                 &GatheringTween::includeChildren);
  }

  bool includeChildren = true;

 protected:
  template <class T>
  using Cache = std::optional<std::vector<Ref<T>>>;

  template <class T>
  const std::vector<Ref<T>>& Gather(Cache<T>& cache) {
    const Object& object = this->Owner();
    if (!cache) {
      cache = includeChildren ? object.GetAllInChildren<T>(Inactive::Include) : object.GetAll<T>();
    }
    return *cache;
  }
};

// Sets the alpha of sprites, skeletons and interface pictures.
class ZubTweenAlpha : public GatheringTween<float> {
 public:
  ZubTweenAlpha() { to = 1; }
  static Ref<ZubTweenAlpha> Begin(Ref<Object> object, float duration, float from, float to);

  void ChangeAlpha(float alpha);
  const std::vector<Ref<Sprite>>& SpRenders();
  const std::vector<Ref<Skeleton>>& SkAnims();
  const std::vector<Ref<Graphic>>& UITextures();

 protected:
  void Apply(float factor) override { ChangeAlpha(At(factor)); }

 private:
  Cache<Sprite> spRenders;
  Cache<Skeleton> skAnims;
  Cache<Graphic> uiTextures;
};

class ZubTweenColor : public GatheringTween<Color> {
 public:
  void ChangeColor(Color color);

 protected:
  void WhenCreated() override;
  void Apply(float factor) override { ChangeColor(At(Clamp01(factor))); }

 private:
  Cache<Sprite> spRenders;
};

class ZubTweenLineColor : public GatheringTween<Color> {
 public:
  void ChangeColor(Color color);
  const std::vector<Ref<Line>>& LineRenders();

 protected:
  void Apply(float factor) override { ChangeColor(At(Clamp01(factor))); }

 private:
  Cache<Line> lineRenderers;
};

class TweenValue : public RangeTween<float> {
 public:
  TweenValue() : RangeTween(0, 1) {}
  static Ref<TweenValue> Begin(Ref<Object> object, float duration, float fromValue, float toValue);

  void UpdateValue(float value) { OnValueHandle.Raise(value); }

  CallbackList<float> OnValueHandle;

 protected:
  void Apply(float factor) override { UpdateValue(At(Clamp01(factor))); }
};

}  // namespace game
