// Easing: how progress from 0 to 1 is shaped on its way.
#pragma once

#include <vector>

#include "engine/core/enum.h"

namespace engine {

struct Data;
class Reader;

ENGINE_ENUM(Ease, linear, smooth, in, out, back, bounce, spring, step, shake, pulse);

// Every shape starts at 0. All end at 1 but `shake` and `pulse`, which come back to 0.
float Eased(Ease ease, float progress);

// A named shape, or a smooth line through keys.
class Curve {
 public:
  struct Key {
    float time = 0, value = 0, inSlope = 0, outSlope = 0;
  };

  Curve(Ease ease = Ease::linear) : ease_(ease) {}
  // The keys' times must rise.
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

  // Holds the first and last values outside the keys.
  float Evaluate(float time) const;

  // A name, or `[[time, value], ...]`, or `[[time, value, inSlope, outSlope], ...]`.
  void Read(Reader& reader, const Data& data);

 private:
  Ease ease_ = Ease::linear;
  std::vector<Key> keys_;
};

}  // namespace engine
