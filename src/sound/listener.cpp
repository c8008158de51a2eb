/*
 * Keeps the id of the one object the game hears from and passes it to the sound engine when it
 * changes. Setting and removing a listener store an id and raise a flag, which the next Refresh,
 * run from GlobalSoundObj's Update, clears. The global object makes itself the listener at
 * creation; a DefaultAudioListener replaces it and gives the place back when destroyed.
 */
#include "sound/listener.h"

#include "engine/render/camera.h"
#include "sound/audio_manager.h"

namespace game::Sonaril {

PerRun<ListenerManager::ListenerIds> ListenerManager::Listeners;

bool ListenerManager::SetListener(Ref<Object> obj) {
  if (!obj) return false;
  const SoundObjectId id = Audio::IdOf(obj);
  // Setting the current listener again raises no flag. The initial ~SoundObjectId() makes the
  // first real id count as a change.
  if (std::exchange(Listeners().ids[0], id) != id) ListenerChanged() = true;
  return true;
}

void ListenerManager::RemoveListener() {
  ListenerChanged() = true;
  Listeners().ids[0] = Audio::IdOf(AudioManager::Instance().GlobalSoundObject);
}

void ListenerManager::Refresh() {
  if (std::exchange(ListenerChanged(), false)) Audio::SetDefaultListeners(Listeners().ids);
}

void GlobalSoundObj::WhenCreated() {
  Audio::Register(&Owner(), "Global SoundObject");
  Log::Info("Register: Global SoundObject");
  ListenerManager::SetListener(&Owner());
  Owner().KeepAcrossScenes();
}

void GlobalSoundObj::Destroy() {
  if (!Audio::IsStarted()) return;
  Audio::Unregister(&Owner());
  Log::Info("Unregister: Global SoundObject");
  ListenerManager::RemoveListener();
}

Vec3 DefaultAudioListener::GetForward() const {
  // Without a main camera the listener's own direction is used.
  const Ref<Camera> camera = FollowCameraForward() ? Camera::Main() : nullptr;
  return ForwardOf(camera ? camera->Owner() : Owner());
}

void DefaultAudioListener::WhenCreated() {
  AudioSceneObject::WhenCreated();
  ListenerManager::SetListener(Player());
}

void DefaultAudioListener::WhenDestroyed() {
  ListenerManager::RemoveListener();
  AudioSceneObject::WhenDestroyed();
}

}  // namespace game::Sonaril
