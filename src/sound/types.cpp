#include "sound/types.h"

#include "sound/audio_init.h"
#include "sound/enable_sounds.h"
#include "sound/listener.h"
#include "sound/scene_sounds.h"

namespace game {

void RegisterSound(TypeRegistry& types) {
  using namespace Sonaril;
  types.Add<AudioInit>();
  types.Add<AudioTrigger>();
  types.Add<DefaultAudioListener>();
  types.Add<EffectSound>();
  types.Add<GlobalSoundObj>();
  types.Add<PostEvent>();
  types.Add<PropSound>();
  types.Add<SetState>();
  types.Add<SoundBanks>();
  types.Add<TriggerSound>();
}

}  // namespace game
