/*
 * Adds the audio components to the registry it is given; a new component needs its own line here.
 */
#include "engine/audio/types.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_state.h"
#include "engine/audio/sound_zone.h"

namespace engine {

void RegisterAudio(TypeRegistry& types) {
  types.Add<AudioSource>();
  types.Add<SoundPortal>();
  types.Add<SoundState>();
  types.Add<SoundZone>();
}

}  // namespace engine
