// The sound output of the machine: 32-bit float stereo, pulled from a thread of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace engine {

class SoundCard {
 public:
  using Fill = std::function<void(std::span<float> stereo)>;

  // Null, after one warning, when there is no sound device.
  static std::unique_ptr<SoundCard> Open(int rate, Fill fill);
  SoundCard(const SoundCard&) = delete;
  // Returns once `fill` has run for the last time.
  ~SoundCard();

  // The device was unplugged, or its driver gave up.
  bool Lost() const;

 private:
  explicit SoundCard(Fill fill) : fill_(std::move(fill)) {}

  Fill fill_;
  bool started_ = false;
  uint32_t device_ = 0;
};

}  // namespace engine
