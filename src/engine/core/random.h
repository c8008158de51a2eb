// Pseudo-random numbers that are the same on every machine for the same seed.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0) : state_(seed) {}

  // The run's own generator. The program seeds it: from the clock, or fixed for scripted play.
  static Random& Shared();

  // From `low` up to but not including `high`; `low` when the range is empty.
  int Range(int low, int high);
  float Range(float low, float high);

 private:
  uint64_t Next();
  uint64_t state_;
};

}  // namespace engine
