// Clips played as they are, past the events and buses.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

// In scene data: a clip's name, such as `Effects/Click`.
struct AudioClip {
  void Read(Reader& reader, const Data& data);
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AudioClip&) const = default;

  std::string name;
};

// Plays while it is enabled.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);
  // An empty clip does nothing.
  static void PlayOnce(const AudioClip& clip, float volume = 1, float pitch = 1);

  // From the beginning.
  void Play();
  void Stop();
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  void SetMuted(bool muted);

  AudioClip clip;
  bool loop = false;
  bool playOnEnable = true;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override { Stop(); }

 private:
  void ApplyVolume();

  float volume_ = 1;
  bool muted_ = false;
  uint32_t voice_ = 0;
};

}  // namespace engine
