/*
 * Sets a sound state, kept as one "Group/Value" text, when the component starts or Apply is
 * called.
 */
#include "engine/audio/sound_state.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_check.h"
#include "engine/core/strings.h"

namespace engine {

void SoundStateName::Read(Reader& reader, const Data& data) {
  text = ReadSoundName(reader, data, SoundKind::State);
}

void SoundStateName::Apply() const {
  const std::vector<std::string> parts = Split(text, '/');
  // An empty text, which is what a failed read leaves, does not split into two parts and changes
  // nothing.
  if (parts.size() == 2) Audio::SetState(parts[0], parts[1]);
}

void SoundState::Describe(Type<SoundState>& type) {
  type.Extends<Component>()
      .Field("data", &SoundState::data)
      .Field("applyOnStart", &SoundState::applyOnStart)
      .Method("Apply", &SoundState::Apply);
}

void SoundState::WhenStarted() {
  if (applyOnStart) Apply();
}

}  // namespace engine
