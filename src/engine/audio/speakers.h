// Where clips are played: the run's mixer, its output, and the clips read so far.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/ref.h"

namespace engine {

class SoundCard;

class Speakers : public Tracked {
 public:
  static Speakers& Current();
  Speakers();
  ~Speakers() override;

  void SetOutput(SoundOutput output);
  // Null while there is no output, so that nothing is read or decoded for nobody.
  Mixer* Output() { return mixer_.get(); }
  // Reads a clip now rather than when it is first played.
  void Preload(const std::string& clip);
  // 0 without an output, and for a missing or damaged clip, which is reported once.
  Mixer::VoiceId Play(const std::string& clip, bool loop, Mixer::Levels levels, float pitch = 1,
                      float fadeSeconds = 0);

 private:
  void Watch();

  // Null for a clip that has been reported.
  std::map<std::string, std::shared_ptr<Clip>> clips_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<SoundCard> card_;  // After the mixer, which it reads until it is closed.
};

}  // namespace engine
