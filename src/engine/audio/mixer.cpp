/*
 * Mixes the playing voices and their echoes into interleaved stereo floats. Mix clears the buffer
 * and goes through it in blocks; for each, MixBlock adds the voices, which also feed the echoes,
 * drops the ended ones, adds the echoes and limits the sum last. Voices, echoes and the pause flag
 * are shared between threads, so the public methods that touch them take the mutex, and Find
 * relies on its caller holding it.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

namespace {

// A change of level is spread over one block, and even a stop "at once" takes a moment: a step in
// the signal would be heard as a click.
constexpr size_t kBlockFrames = 256;
constexpr float kShortestFade = 0.004f;
constexpr float kLimiterRecovery = 1 / (0.15f * Mixer::kRate);

}  // namespace

struct Mixer::Echo {
  void AddTo(std::span<float> stereo) {
    for (size_t i = 0; i < stereo.size() / 2; ++i) {
      // Each repeat is duller than the last.
      heard = Lerp(heard, line[cursor], 0.35f);
      if (std::abs(heard) < 1e-9f) heard = 0;
      // The slot just read is overwritten and comes round again after line.size() frames, which
      // makes the delay.
      line[cursor] = input[i] + heard * feedback;
      // Voices only add to the input, so it must be emptied for the next block.
      input[i] = 0;
      cursor = (cursor + 1) % line.size();
      stereo[2 * i] += heard;
      stereo[2 * i + 1] += heard;
    }
  }

  std::vector<float> line;
  float feedback = 0;
  std::array<float, kBlockFrames> input{};
  size_t cursor = 0;
  float heard = 0;
};

struct Mixer::Voice {
  // Reads the clip at the voice's own pace, between its frames where need be.
  StereoFrame NextFrame() {
    // The phase begins at 2, so the first call loads both `before` and `after`. At a pace of 0.5
    // the output is then the first frame, the midpoint to the second, the second, and so on.
    for (; phase >= 1; phase -= 1) {
      before = after;
      ended = ended || !stream->Next(after);
    }
    const StereoFrame frame{Lerp(before.left, after.left, phase),
                            Lerp(before.right, after.right, phase)};
    phase += pace;
    return frame;
  }

  float NextFadeGain() {
    fade = Clamp01(fade + fadeStep);
    ended = ended || (fade == 0 && fadeStep < 0);
    return curve == FadeCurve::Smooth ? fade * fade * (3 - 2 * fade) : fade;
  }

  void AddTo(std::span<float> stereo, std::vector<Echo>& echoes) {
    const size_t frames = stereo.size() / 2;
    for (size_t i = 0; i < frames && !ended; ++i) {
      const StereoFrame frame = NextFrame();
      const float gain = NextFadeGain();
      // This reaches 1 on the block's last frame, so the next block can start from the new levels
      // without a jump.
      const float along = static_cast<float>(i + 1) / static_cast<float>(frames);
      const float left = frame.left * gain * Lerp(applied.left, levels.left, along);
      const float right = frame.right * gain * Lerp(applied.right, levels.right, along);
      stereo[2 * i] += left;
      stereo[2 * i + 1] += right;
      for (const Send& send : levels.sends) {
        echoes[send.echo].input[i] += (left + right) / 2 * send.level;
      }
    }
    applied = {levels.left, levels.right};
  }

  VoiceId id = 0;
  std::unique_ptr<ClipStream> stream;
  Levels levels;
  StereoFrame applied, before, after;
  float pace = 1, phase = 2;
  float fade = 1, fadeStep = 0;
  FadeCurve curve = FadeCurve::Linear;
  bool ended = false;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

Mixer::VoiceId Mixer::Play(std::unique_ptr<ClipStream> stream, Levels levels, float pitch,
                           float fadeSeconds) {
  Voice voice;
  // A clip of 22050 Hz at pitch 2 gets a pace of 2 * 22050 / 44100 = 1.
  voice.pace = Clamp(pitch, 0.1f, 8.f) * static_cast<float>(stream->Rate()) / kRate;
  voice.stream = std::move(stream);
  voice.applied = {levels.left, levels.right};
  voice.levels = std::move(levels);
  if (fadeSeconds > 0) {
    voice.fade = 0;
    voice.fadeStep = 1 / (fadeSeconds * kRate);
  }
  const std::lock_guard lock(mutex_);
  voice.id = ++lastId_;
  voices_.push_back(std::move(voice));
  return lastId_;
}

// The pointer holds only under the lock, since Play may move the voices and MixBlock erases them.
Mixer::Voice* Mixer::Find(VoiceId id) {
  const auto found =
      std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  return found == voices_.end() ? nullptr : &*found;
}

void Mixer::SetLevels(VoiceId id, Levels levels) {
  const std::lock_guard lock(mutex_);
  if (Voice* voice = Find(id)) voice->levels = std::move(levels);
}

void Mixer::Stop(VoiceId id, float fadeSeconds, FadeCurve curve) {
  const std::lock_guard lock(mutex_);
  Voice* voice = Find(id);
  if (!voice) return;
  // The step starts from the present fade: a voice at 0.5 stopped over one second loses 0.5 /
  // 44100 per frame and so takes the full second.
  const float step = -voice->fade / (std::max(fadeSeconds, kShortestFade) * kRate);
  // From a fade of 0 the step would be 0 too and never end the voice, so one stopped before its
  // fade-in began ends outright.
  voice->ended = voice->fade == 0;
  voice->fadeStep = std::min(voice->fadeStep, step);
  voice->curve = curve;
}

bool Mixer::IsPlaying(VoiceId id) {
  const std::lock_guard lock(mutex_);
  return Find(id) != nullptr;
}

size_t Mixer::AddEcho(float delaySeconds, float feedback) {
  Echo echo;
  // A delay of 0.1 seconds takes 4410 slots. The lower bound also keeps the line from being empty,
  // as the cursor is taken modulo its size.
  echo.line.resize(static_cast<size_t>(Clamp(delaySeconds, 0.01f, 2.f) * kRate));
  echo.feedback = Clamp(feedback, 0.f, 0.9f);
  const std::lock_guard lock(mutex_);
  echoes_.push_back(std::move(echo));
  return echoes_.size() - 1;
}

void Mixer::SetPaused(bool paused) {
  const std::lock_guard lock(mutex_);
  paused_ = paused;
}

void Mixer::Mix(std::span<float> stereo) {
  std::fill(stereo.begin(), stereo.end(), 0.f);
  for (size_t at = 0; at < stereo.size(); at += 2 * kBlockFrames) {
    MixBlock(stereo.subspan(at, std::min(2 * kBlockFrames, stereo.size() - at)));
  }
}

void Mixer::MixBlock(std::span<float> stereo) {
  const std::lock_guard lock(mutex_);
  if (paused_) return;
  for (Voice& voice : voices_) voice.AddTo(stereo, echoes_);
  std::erase_if(voices_, [](const Voice& voice) { return voice.ended; });
  for (Echo& echo : echoes_) echo.AddTo(stereo);
  Limit(stereo);
}

void Mixer::Limit(std::span<float> stereo) {
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
    limiterGain_ = Lerp(limiterGain_, 1.f, kLimiterRecovery);
    // The gain drops at once and recovers slowly: a peak of 1.9 at full gain sets it to 0.5, which
    // brings the peak to 0.95. Both sides share the gain, so the balance between them stays.
    if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
    stereo[i] *= limiterGain_;
    stereo[i + 1] *= limiterGain_;
  }
}

}  // namespace engine
