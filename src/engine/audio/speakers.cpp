/*
 * Turns a clip's name into a playing voice. `Play` trims the cache of clip bytes, fills it through
 * `Preload`, opens a stream and hands that to the mixer. `SetOutput` replaces the mixer and the
 * card, and `Watch` looks once a frame for damaged clips and a lost card.
 */
#include "engine/audio/speakers.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/io/content.h"
#include "engine/platform/sound_card.h"

namespace engine {
namespace {

constexpr size_t kLongClipBytes = 64 * 1024;

}  // namespace

Speakers& Speakers::Current() {
  static PerRun<Speakers> speakers;
  return speakers();
}

Speakers::Speakers() { Frame::On(Phase::Layout).Add(this, &Speakers::Watch); }
Speakers::~Speakers() = default;

void Speakers::SetOutput(SoundOutput output) {
  // The card goes first, since its callback holds a plain pointer to the old mixer.
  card_.reset();
  mixer_ = output == SoundOutput::None ? nullptr : std::make_unique<Mixer>();
  if (output != SoundOutput::Card) return;
  card_ = SoundCard::Open(Mixer::kRate,
                          [mixer = mixer_.get()](std::span<float> stereo) { mixer->Mix(stereo); });
  // A card that does not open leaves no mixer, the same as no output.
  if (!card_) mixer_.reset();
}

void Speakers::Preload(const std::string& clip) {
  if (!mixer_ || clips_.contains(clip)) return;
  // This makes a null entry before the read. A missing file leaves it null, so the next call
  // returns early and reports nothing.
  std::shared_ptr<Clip>& loaded = clips_[clip];
  if (auto bytes = Content::Read(Clip::PathOf(clip))) {
    loaded = std::make_shared<Clip>();
    loaded->bytes = std::move(*bytes);
  } else {
    Log::Error("{}：缺少音频文件", Clip::PathOf(clip));
  }
}

Mixer::VoiceId Speakers::Play(const std::string& clip, bool loop, Mixer::Levels levels, float pitch,
                              float fadeSeconds) {
  if (!mixer_) return 0;
  // Music and ambiences that have ended are read again when they are next wanted.
  std::erase_if(clips_, [&clip](const auto& entry) {
    const auto& [name, held] = entry;
    // A null entry has a count of 0, so it is kept and not dereferenced. A damaged clip stays for
    // `Watch` to report.
    return name != clip && held.use_count() == 1 && !held->damaged &&
           held->bytes.size() > kLongClipBytes;
  });
  Preload(clip);
  const std::shared_ptr<Clip>& loaded = clips_[clip];
  auto stream = loaded ? ClipStream::Open(loaded, loop) : nullptr;
  return stream ? mixer_->Play(std::move(stream), std::move(levels), pitch, fadeSeconds) : 0;
}

// Reports what went wrong on the sound card's thread, which must not log.
void Speakers::Watch() {
  for (auto& [name, clip] : clips_) {
    if (!clip || !clip->damaged) continue;
    Log::Error("{}：音频文件已损坏", Clip::PathOf(name));
    clip.reset();
  }
  if (card_ && card_->Lost()) {
    Log::Warning("声音设备已断开，游戏将静音");
    SetOutput(SoundOutput::None);
  }
}

}  // namespace engine
