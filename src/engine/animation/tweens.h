// Tweens of an object's position, scale, rotation, alpha and colour.
#pragma once

#include "engine/animation/tween.h"

namespace engine {

class TweenPosition : public RangeTween<Vec3> {
 public:
  static void Describe(Type<TweenPosition>& type);
  // From where the object is now.
  static Ref<TweenPosition> Begin(Ref<Object> object, float duration, Vec3 to);

  bool worldSpace = false;

 protected:
  void Apply(float factor) override;
};

class TweenScale : public RangeTween<Vec3> {
 public:
  TweenScale() : RangeTween({1, 1, 1}, {1, 1, 1}) {}
  // From the object's present scale.
  static Ref<TweenScale> Begin(Ref<Object> object, float duration, Vec3 to);

 protected:
  void Apply(float factor) override;
};

// Angles are plain numbers: 0 to 720 is two turns. In scene data a single number is the z angle.
class TweenRotation : public Tween {
 public:
  struct Angles : Vec3 {
    using Vec3::Vec3;
    Angles(const Vec3& angles) : Vec3(angles) {}
    void Read(Reader& reader, const Data& data);
  };

  static void Describe(Type<TweenRotation>& type);

  Angles from, to;

 protected:
  void Apply(float factor) override;
};

// Fades the object's panel or widget with all below it, or else every renderer below the object.
class TweenAlpha : public RangeTween<float> {
 public:
  TweenAlpha() : RangeTween(1, 1) {}

 protected:
  void Apply(float factor) override;
};

// Tints the object's own widget or renderer.
class TweenColor : public RangeTween<Color> {
 protected:
  void Apply(float factor) override;
};

// Pulls the object to `target` in its parent's space, faster the farther it is, and switches
// itself off once there.
class SpringPosition : public Component {
 public:
  static void Describe(Type<SpringPosition>& type);

  Vec3 target;
  float strength = 10;

 protected:
  void Update() override;
};

}  // namespace engine
