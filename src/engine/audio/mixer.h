// Adds playing clips into one stereo signal, with fades, echoes and a limiter. `Mix` may run on
// another thread than the rest.
#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/sound_key.h"

namespace engine {

class Mixer {
 public:
  static constexpr int kRate = 44100;
  // No sample of the output is louder.
  static constexpr float kCeiling = 0.95f;

  using VoiceId = uint32_t;  // 0 is no voice.
  struct Send {
    size_t echo;
    float level;
  };
  struct Levels {
    float left = 1, right = 1;
    std::vector<Send> sends;
  };

  Mixer();
  ~Mixer();

  VoiceId Play(std::unique_ptr<ClipStream> stream, Levels levels, float pitch, float fadeSeconds);
  void SetLevels(VoiceId id, Levels levels);
  // A voice that is already fading out sooner keeps its fade.
  void Stop(VoiceId id, float fadeSeconds, FadeCurve curve = FadeCurve::Linear);
  bool IsPlaying(VoiceId id);
  // Gives the number that sends name it by.
  size_t AddEcho(float delaySeconds, float feedback);
  // While paused the output is silence and nothing advances.
  void SetPaused(bool paused);

  void Mix(std::span<float> stereo);

 private:
  struct Voice;
  struct Echo;
  Voice* Find(VoiceId id);
  void MixBlock(std::span<float> stereo);
  void Limit(std::span<float> stereo);

  std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<Echo> echoes_;
  VoiceId lastId_ = 0;
  float limiterGain_ = 1;
  bool paused_ = false;
};

}  // namespace engine
