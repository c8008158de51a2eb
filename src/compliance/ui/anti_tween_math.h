// Interpolation and easing for the kit's tweens.
#pragma once

#include <array>
#include <functional>

#include "engine/animation/curve.h"
#include "game.h"

namespace game {

ENGINE_ENUM(AntiEaseMethod, easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic,
            easeInOutCubic, easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint,
            easeInOutQuint, easeInSine, easeOutSine, easeInOutSine, easeInExpo, easeOutExpo,
            easeInOutExpo, easeInCirc, easeOutCirc, easeInOutCirc, linear, spring, easeInBounce,
            easeOutBounce, easeInOutBounce, easeInBack, easeOutBack, easeInOutBack, easeInElastic,
            easeOutElastic, easeInOutElastic);

class AntiTweenMath {
 public:
  using EasingFunction = float (*)(float start, float end, float value);
  using Vec4 = std::array<float, 4>;

  struct EaseAnimationCurve {
    float Evaluate(float /*start*/, float /*end*/, float value) const {
      return curve.Evaluate(value);
    }
    Curve curve;
  };

  // For floats, doubles, `Vec2` and `Vec3`. None of these clamps the factor.
  template <class T>
  static T GetValueFromFactor(const T& start, const T& end, float factor) {
    return start * (1 - factor) + end * factor;
  }
  static int GetValueFromFactor(int start, int end, float factor);
  static Vec4 GetValueFromFactor(const Vec4& start, const Vec4& end, float factor);
  static Color GetValueFromFactor(Color start, Color end, float factor, bool alphaOnly = false);

  // Null for a value that names no method.
  static EasingFunction GetEasingFunction(AntiEaseMethod method);
  // Between two angles in degrees, the short way round.
  static float clerp(float start, float end, float value);
  // A wobble around 0 that dies away.
  static float punch(float amplitude, float value);

  // The easing functions by name.
  static const EasingFunction easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic,
      easeInOutCubic, easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint,
      easeInOutQuint, easeInSine, easeOutSine, easeInOutSine, easeInExpo, easeOutExpo,
      easeInOutExpo, easeInCirc, easeOutCirc, easeInOutCirc, linear, spring, easeInBounce,
      easeOutBounce, easeInOutBounce, easeInBack, easeOutBack, easeInOutBack, easeInElastic,
      easeOutElastic, easeInOutElastic;
};

}  // namespace game
