// Whose ears the game hears with: the global sound object's, unless a scene puts up its own.
#pragma once

#include <array>

#include "engine/audio/audio.h"
#include "sound/emitter.h"

namespace game::Sonaril {

class ListenerManager {
 public:
  // False for none. These two take effect with the next `Refresh`.
  static bool SetListener(Ref<Object> obj);
  static void RemoveListener();
  static void Refresh();

 private:
  struct ListenerIds {
    std::array<SoundObjectId, 1> ids{~SoundObjectId()};
  };

  static inline PerRun<bool> ListenerChanged;
  static PerRun<ListenerIds> Listeners;
};

// Marks the persistent object that carries every sound without a place in the scene.
class GlobalSoundObj : public Component {
 public:
  // Takes the object out of the sound engine; the object itself stays.
  void Destroy();

 protected:
  void WhenCreated() override;
  void Update() override { ListenerManager::Refresh(); }
};

// The listener for as long as it exists.
class DefaultAudioListener : public AudioSceneObject {
 public:
  static inline PerRun<bool> FollowCameraForward;

  Vec3 GetForward() const override;

 protected:
  void WhenCreated() override;
  void WhenDestroyed() override;
};

}  // namespace game::Sonaril
