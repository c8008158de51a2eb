/*
 * Turns progress or time into a value along a shape. Evaluate has two modes: with no keys it
 * passes time to Eased as progress, and with keys it joins the two around that time by a cubic.
 * Read switches between the modes, and an empty keys_ is what marks the first.
 */
#include "engine/animation/curve.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/scene/reader.h"

namespace engine {
namespace {

// A fall and three ever smaller hops, each a parabola of the same steepness.
float Bounce(float t) {
  // Scaled so, the curve touches 1 at x = 1, 2, 2.5 and 2.75, the last being t = 1. Each hop is 1
  // at middle ± halfWidth and dips to 1 - halfWidth * halfWidth, so the first falls to 0.75 and
  // the next to 0.9375.
  const float x = t * 2.75f;
  const auto hop = [x](float middle, float halfWidth) {
    return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
  };
  if (x < 1) return x * x;
  if (x < 2) return hop(1.5f, 0.5f);
  if (x < 2.5f) return hop(2.25f, 0.25f);
  return hop(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return ease == Ease::shake || ease == Ease::pulse ? 0 : 1;
  const float t = progress, rest = 1 - progress;
  switch (ease) {
    case Ease::linear: return t;
    case Ease::smooth: return t * t * (3 - 2 * t);
    case Ease::in: return t * t;
    case Ease::out: return 1 - rest * rest;
    case Ease::back: return 1 + rest * rest * (1.7f - 2.7f * rest);
    case Ease::bounce: return Bounce(t);
    case Ease::spring: return 1 - rest * rest * rest * std::cos(t * 5 * kPi);
    case Ease::step: return 0;
    case Ease::shake: return rest * std::sin(t * 6 * kPi);
    case Ease::pulse: return std::sin(t * kPi);
  }
  return t;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return Eased(ease_, time);
  // The first key strictly later than time, so a time equal to a key's gives that key's value.
  // Rising times also keep span above 0.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
  if (next == keys_.begin()) return next->value;
  const Key& previous = *(next - 1);
  if (next == keys_.end()) return previous.value;

  // The cubic that meets both keys with their slopes.
  const float span = next->time - previous.time;
  const float t = (time - previous.time) / span, rest = 1 - t;
  return Lerp(previous.value, next->value, Eased(Ease::smooth, t)) +
         span * t * rest * (previous.outSlope * rest - next->inSlope * t);
}

void Curve::Read(Reader& reader, const Data& data) {
  if (!data.IsList()) {
    keys_.clear();
    return reader.Read(data, ease_);
  }
  if (data.items.empty()) return reader.Fail(data, "曲线至少需要一个关键帧");

  std::vector<Key> keys;
  bool previousIsCorner = false;
  for (const Data& item : data.items) {
    std::vector<float> numbers;
    if (item.IsList()) reader.Read(item, numbers);
    const bool isCorner = numbers.size() == 2;
    if (!isCorner && numbers.size() != 4) {
      return reader.Fail(item, "曲线关键帧应为 [time, value] 或 [time, value, inSlope, outSlope]");
    }
    numbers.resize(4);
    Key key{numbers[0], numbers[1], numbers[2], numbers[3]};
    if (!keys.empty()) {
      Key& previous = keys.back();
      if (key.time <= previous.time) return reader.Fail(item, "曲线的时间必须递增");
      // A key written as [time, value] takes the slope of the straight line on each side. [0, 0],
      // [2, 1] puts 0.5 at both ends, and the cubic between them becomes that line.
      const float straight = (key.value - previous.value) / (key.time - previous.time);
      if (previousIsCorner) previous.outSlope = straight;
      if (isCorner) key.inSlope = straight;
    }
    keys.push_back(key);
    previousIsCorner = isCorner;
  }
  // Replaced only once the whole list has been read, so a failing list leaves the earlier keys.
  keys_ = std::move(keys);
}

}  // namespace engine
