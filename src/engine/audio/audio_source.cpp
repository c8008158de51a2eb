/*
 * Starts, stops and adjusts one clip on the current speakers for a scene component. Play keeps the
 * voice number that the speakers return, and Stop and ApplyVolume pass it to the mixer to reach
 * that same sound later. Zero stands for no voice, so both may run before the first Play.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/speakers.h"
#include "engine/io/content.h"

namespace engine {

namespace {

Mixer::Levels Centred(float volume) { return {Clamp01(volume), Clamp01(volume), {}}; }

}  // namespace

void AudioClip::Read(Reader& reader, const Data& data) {
  if (!reader.Expect(data, Data::Kind::Scalar)) return;
  const std::string path = Clip::PathOf(data.text);
  if (!Content::Exists(path)) return reader.Fail(data, "没有声音片段 " + path);
  name = data.text;
}

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Extends<Component>()
      .Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("volume", &AudioSource::volume_)
      .Field("muted", &AudioSource::muted_)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::PlayOnce(const AudioClip& clip, float volume, float pitch) {
  if (clip) Speakers::Current().Play(clip.name, false, Centred(volume), pitch);
}

void AudioSource::Play() {
  // Stopping first keeps the component to one voice; otherwise the earlier sound would play on
  // with its number lost.
  Stop();
  if (!clip || !ActiveAndEnabled()) return;
  voice_ = Speakers::Current().Play(clip.name, loop, Centred(muted_ ? 0 : volume_));
}

void AudioSource::Stop() {
  if (Mixer* mixer = Speakers::Current().Output()) mixer->Stop(voice_, 0);
  voice_ = 0;
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  ApplyVolume();
}

void AudioSource::WhenEnabled() {
  if (playOnEnable) Play();
}

void AudioSource::ApplyVolume() {
  if (Mixer* mixer = Speakers::Current().Output()) {
    // Muting sends zero levels instead of stopping, so the clip keeps advancing and is heard at
    // its current position once unmuted.
    mixer->SetLevels(voice_, Centred(muted_ ? 0 : volume_));
  }
}

}  // namespace engine
