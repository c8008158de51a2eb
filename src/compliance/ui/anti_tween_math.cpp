/*
 * Builds the easing functions from a few curves of one argument. In uses a curve as it is, Out
 * turns it round, and InOut joins both at half size; each combination becomes a plain function
 * whose address is kept in a constant. GetEasingFunction finds one by the position of its enum
 * value. Apart from Linear and Spring the curves do not clamp their time, so callers keep it
 * between 0 and 1.
 */
#include "compliance/ui/anti_tween_math.h"

namespace game {

namespace {

using Easing = AntiTweenMath::EasingFunction;

// Each family is given by its way in, from 0 to 1. The way out is its mirror image.
template <int Exponent>
float Power(float t) {
  return std::pow(t, static_cast<float>(Exponent));
}
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// Starts just above 0.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
// Beyond 1 the root would be of a negative number and give NaN.
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
// Dips below 0 until t reaches by / (by + 1), then climbs to exactly 1. With 1.70158 that is up to
// t = 0.63, and the dip is about 0.1 deep.
float Overshooting(float t, float by) { return t * t * ((by + 1) * t - by); }
float Back(float t) { return Overshooting(t, 1.70158f); }
// Dips about 0.2. InOut halves each curve, which brings it back to the 0.1 of Back.
float WideBack(float t) { return Overshooting(t, 1.70158f * 1.525f); }
float Linear(float t) { return Clamp01(t); }

float Elastic(float t) {
  // The ends are given exactly, as Expo never reaches 0 and the formula would start at about
  // -0.0005. The shift of 0.075 is a quarter of the 0.3 period and puts a peak of the wave at t =
  // 1.
  if (t == 0 || t == 1) return t;
  return -Expo(t) * std::sin((t - 1 - 0.075f) * 2 * kPi / 0.3f);
}

float Bounce(float t) {
  // Time runs backwards through four arcs that each touch 0 at their ends. As t grows their peaks
  // are 1/64, 1/16, 1/4 and 1, the last reached at t = 1.
  const float time = (1 - t) * 2.75f;
  const auto hop = [time](float top, float level) {
    return 1 - level - (time - top) * (time - top);
  };
  if (time < 1) return hop(0, 0);
  if (time < 2) return hop(1.5f, 0.75f);
  return time < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

float Spring(float t) {
  // Above 1 the power below would take a negative base and give NaN. Within the range the curve
  // passes its goal before settling: t = 0.5 gives about 1.05.
  t = Clamp01(t);
  const float swing = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
  return (swing + t) * (1 + 1.2f * (1 - t));
}

template <float (*Shape)(float)>
float In(float start, float end, float t) {
  return Lerp(start, end, Shape(t));
}

// With Power<2>, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
template <float (*Shape)(float)>
float Out(float start, float end, float t) {
  return Lerp(start, end, 1 - Shape(1 - t));
}

// The halves meet at 0.5. With Power<2>, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
template <float (*Shape)(float)>
float InOut(float start, float end, float t) {
  return Lerp(start, end, t < 0.5f ? Shape(2 * t) / 2 : 1 - Shape(2 - 2 * t) / 2);
}

}  // namespace

const Easing AntiTweenMath::easeInQuad = &In<Power<2>>;
const Easing AntiTweenMath::easeOutQuad = &Out<Power<2>>;
const Easing AntiTweenMath::easeInOutQuad = &InOut<Power<2>>;
const Easing AntiTweenMath::easeInCubic = &In<Power<3>>;
const Easing AntiTweenMath::easeOutCubic = &Out<Power<3>>;
const Easing AntiTweenMath::easeInOutCubic = &InOut<Power<3>>;
const Easing AntiTweenMath::easeInQuart = &In<Power<4>>;
const Easing AntiTweenMath::easeOutQuart = &Out<Power<4>>;
const Easing AntiTweenMath::easeInOutQuart = &InOut<Power<4>>;
const Easing AntiTweenMath::easeInQuint = &In<Power<5>>;
const Easing AntiTweenMath::easeOutQuint = &Out<Power<5>>;
const Easing AntiTweenMath::easeInOutQuint = &InOut<Power<5>>;
const Easing AntiTweenMath::easeInSine = &In<Sine>;
const Easing AntiTweenMath::easeOutSine = &Out<Sine>;
const Easing AntiTweenMath::easeInOutSine = &InOut<Sine>;
const Easing AntiTweenMath::easeInExpo = &In<Expo>;
const Easing AntiTweenMath::easeOutExpo = &Out<Expo>;
const Easing AntiTweenMath::easeInOutExpo = &InOut<Expo>;
const Easing AntiTweenMath::easeInCirc = &In<Circ>;
const Easing AntiTweenMath::easeOutCirc = &Out<Circ>;
const Easing AntiTweenMath::easeInOutCirc = &InOut<Circ>;
const Easing AntiTweenMath::linear = &In<Linear>;
const Easing AntiTweenMath::spring = &In<Spring>;
const Easing AntiTweenMath::easeInBounce = &In<Bounce>;
const Easing AntiTweenMath::easeOutBounce = &Out<Bounce>;
const Easing AntiTweenMath::easeInOutBounce = &InOut<Bounce>;
const Easing AntiTweenMath::easeInBack = &In<Back>;
const Easing AntiTweenMath::easeOutBack = &Out<Back>;
const Easing AntiTweenMath::easeInOutBack = &InOut<WideBack>;
const Easing AntiTweenMath::easeInElastic = &In<Elastic>;
const Easing AntiTweenMath::easeOutElastic = &Out<Elastic>;
const Easing AntiTweenMath::easeInOutElastic = &InOut<Elastic>;

Easing AntiTweenMath::GetEasingFunction(AntiEaseMethod method) {
  // Indexed by enum value, so the order must be that of AntiEaseMethod; a new method needs its
  // place in both.
  static const Easing kByMethod[] = {
      easeInQuad,     easeOutQuad,     easeInOutQuad,  easeInCubic, easeOutCubic,  easeInOutCubic,
      easeInQuart,    easeOutQuart,    easeInOutQuart, easeInQuint, easeOutQuint,  easeInOutQuint,
      easeInSine,     easeOutSine,     easeInOutSine,  easeInExpo,  easeOutExpo,   easeInOutExpo,
      easeInCirc,     easeOutCirc,     easeInOutCirc,  linear,      spring,        easeInBounce,
      easeOutBounce,  easeInOutBounce, easeInBack,     easeOutBack, easeInOutBack, easeInElastic,
      easeOutElastic, easeInOutElastic};
  const auto index = static_cast<size_t>(method);
  return index < std::size(kByMethod) ? kByMethod[index] : nullptr;
}

int AntiTweenMath::GetValueFromFactor(int start, int end, float factor) {
  // Truncates toward 0: from 0 to 10, a factor of 0.59 gives 5. Naming the type picks the
  // template, where a plain call would come back to this overload.
  return static_cast<int>(GetValueFromFactor<double>(start, end, factor));
}

AntiTweenMath::Vec4 AntiTweenMath::GetValueFromFactor(const Vec4& start, const Vec4& end,
                                                      float factor) {
  Vec4 value;
  for (size_t i = 0; i < value.size(); ++i) value[i] = GetValueFromFactor(start[i], end[i], factor);
  return value;
}

Color AntiTweenMath::GetValueFromFactor(Color start, Color end, float factor, bool alphaOnly) {
  const Color value = GetValueFromFactor<Color>(start, end, factor);
  // With alphaOnly the start keeps its colour and takes just the blended alpha.
  return alphaOnly ? start.WithAlpha(value.a) : value;
}

// From 350 to 10 the turn of -340 becomes 20, so halfway is 360. The result is not brought back
// below 360, and one correction suits angles less than a full turn apart.
float AntiTweenMath::clerp(float start, float end, float value) {
  float turn = end - start;
  if (std::abs(turn) > 180) turn -= std::copysign(360.f, turn);
  return start + turn * value;
}

float AntiTweenMath::punch(float amplitude, float value) {
  // The wave has not quite died at 1, where the formula would leave about 0.0008 of the amplitude.
  if (value == 0 || value == 1) return 0;
  return amplitude * std::exp2(-10 * value) * std::sin(value * 2 * kPi / 0.3f);
}

}  // namespace game
