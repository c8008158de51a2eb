/*
 * Steps a 64-bit state and scrambles it into ints and floats, so the seed and the order of draws
 * decide every result.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace engine {

Random& Random::Shared() {
  static PerRun<Random> shared;
  return shared();
}

// SplitMix64.
uint64_t Random::Next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // Widened first, because the distance from a very low to a very high int overflows an int.
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float Random::Range(float low, float high) {
  return low + (high - low) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

}  // namespace engine
