// A stretch of the mixed stereo output, and what can be measured in it.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/audio/audio.h"

namespace engine {

struct Recording {
  static constexpr int kRate = 44100;

  // Takes that much more from the `Manual` output.
  void Extend(float seconds) {
    const size_t from = samples.size();
    samples.resize(from + 2 * static_cast<size_t>(std::lround(seconds * kRate)));
    Audio::Mix(std::span(samples).subspan(from));
  }

  float Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
  }
  // The root of the mean square; side 0 is the left.
  float Level(size_t side) const {
    double sum = 0;
    for (size_t i = side; i < samples.size(); i += 2) sum += samples[i] * samples[i];
    return static_cast<float>(std::sqrt(2 * sum / static_cast<double>(samples.size())));
  }
  float Level() const { return (Level(0) + Level(1)) / 2; }
  // The frequency, in Hz, around which its energy lies.
  float Brightness() const {
    Recording slope;
    for (size_t i = 2; i < samples.size(); ++i)
      slope.samples.push_back(samples[i] - samples[i - 2]);
    return slope.Level() / Level() * kRate / (2 * kPi);
  }

  std::vector<float> samples;
};

}  // namespace engine
