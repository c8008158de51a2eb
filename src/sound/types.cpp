/*
 * Enters the sound components in the type registry, which lets scene data name them.
 */
#include "sound/types.h"

#include "sound/animation_sounds.h"
#include "sound/audio_init.h"
#include "sound/enable_sounds.h"
#include "sound/listener.h"
#include "sound/scene_music.h"
#include "sound/scene_sounds.h"
#include "sound/solved_sound.h"
#include "sound/ui_sounds.h"

namespace game {

// A new component needs its header included above and a line here. AudioEventHandler is absent
// because its pure virtual hooks make it impossible to create; it is reached through the classes
// derived from it.
void RegisterSound(TypeRegistry& types) {
  using namespace Sonaril;
  types.Add<AnimationSound>();
  types.Add<AudioInit>();
  types.Add<AudioState>();
  types.Add<AudioTrigger>();
  types.Add<ButtonSound>();
  types.Add<DefaultAudioListener>();
  types.Add<DropdownSound>();
  types.Add<EffectSound>();
  types.Add<GlobalSoundObj>();
  types.Add<MenuSound>();
  types.Add<MusicVolFix>();
  types.Add<PostEvent>();
  types.Add<PropSound>();
  types.Add<SceneMusicControl>();
  types.Add<SetState>();
  types.Add<SkeletonAudioEvent>();
  types.Add<SliderSound>();
  types.Add<SolvedSound>();
  types.Add<SoundBanks>();
  types.Add<ToggleSound>();
  types.Add<TriggerSound>();
  types.Add<UITweenSound>();
}

}  // namespace game
