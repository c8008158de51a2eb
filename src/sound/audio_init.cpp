/*
 * Starts the sound layer through `AudioCtrl` when the module is initialised, with `inited` keeping
 * a repeated `OnInitHandle()` from doing it again in the same run.
 */
#include "sound/audio_init.h"

#include "engine/scene/scenes.h"
#include "sound/audio_ctrl.h"

namespace game::Sonaril {

bool AudioInit::Init() {
  AudioCtrl::Init();
  return true;
}

bool AudioInit::InitFromTemplate() {
  const Ref<Object> original = Scenes::Template(GlobalAudioObjectTemplate);
  if (!original) return false;
  Instantiate(original)->KeepAcrossScenes();
  return true;
}

void AudioInit::OnInitHandle() {
  ZubModule::OnInitHandle();
  if (!inited()) inited() = Init();
}

}  // namespace game::Sonaril
