// The bases of components that sound from their place in the scene.
#pragma once

#include <optional>

#include "engine/audio/sound_zone.h"
#include "engine/physics/body.h"
#include "game.h"

namespace game::Sonaril {

// What the sound engine was last told.
struct EmitterPositionData {
  Vec3 position, forward, up;
};

class AudioSceneObject : public Component, public ContactHandler {
 public:
  static void Describe(Type<AudioSceneObject>& type);

  // The object that its events are posted on.
  Ref<Object> Player() const;
  Vec3 GetPosition() const { return Owner().Position(); }
  virtual Vec3 GetForward() const;
  virtual Vec3 GetUp() const;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // When false it sounds on the global sound object, and `StopOnDestroy` then stops the music too.
  bool IsUpdatePosition = true;
  bool StopOnDestroy = true;
  bool isEnvironmentAware = true;

 protected:
  void WhenCreated() override;
  void Update() override;
  void WhenDestroyed() override;

  static Vec3 ForwardOf(const Object& object);
  static int Milliseconds(float seconds) { return static_cast<int>(seconds * 1000); }

 private:
  void FindEnvironments();
  void PushPosition(const EmitterPositionData& place);

  std::optional<EmitterPositionData> m_posData;
  std::optional<SoundEnvironments> m_envData;
  Ref<Collider> m_Collider;
};

// Acts at its start and at each later enable, and once at the end of each enabled period.
class AudioEventHandler : public AudioSceneObject {
 protected:
  virtual void HandleEnableEvent() = 0;
  virtual void HandleDisableEvent() = 0;

  void WhenStarted() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenDestroyed() override;

 private:
  bool started = false;
  bool disabled = false;
};

}  // namespace game::Sonaril
