/*
 * Keeps an object's place in the scene known to the sound engine and turns enabling and disabling
 * into two hooks for subclasses. Creation registers the object and pushes its first position;
 * later updates push again when the position or an axis has changed. Sound environments are
 * gathered at creation and through trigger contacts. Registering and unregistering both depend on
 * IsUpdatePosition, so a subclass must settle its flags before it calls the base WhenCreated.
 */
#include "sound/emitter.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "sound/audio_manager.h"

namespace game::Sonaril {

void AudioSceneObject::Describe(Type<AudioSceneObject>& type) {
  type.Extends<Component>()
      .Field("IsUpdatePosition", &AudioSceneObject::IsUpdatePosition)
      .Field("StopOnDestroy", &AudioSceneObject::StopOnDestroy)
      .Field("isEnvironmentAware", &AudioSceneObject::isEnvironmentAware);
}

Ref<Object> AudioSceneObject::Player() const {
  return IsUpdatePosition ? &Owner() : AudioManager::Instance().GlobalSoundObject;
}

// Turns pitch (x) and yaw (y) in degrees into a unit vector: no rotation gives (0, 0, 1), a yaw of
// 90 gives (1, 0, 0) and a pitch of 90 gives (0, -1, 0).
Vec3 AudioSceneObject::ForwardOf(const Object& object) {
  const Vec3 angles = object.LocalAngles() * kDegToRad;
  return {std::cos(angles.x) * std::sin(angles.y), -std::sin(angles.x),
          std::cos(angles.x) * std::cos(angles.y)};
}

Vec3 AudioSceneObject::GetForward() const { return ForwardOf(Owner()); }

Vec3 AudioSceneObject::GetUp() const {
  const float angle = Owner().Angle() * kDegToRad;
  return {-std::sin(angle), std::cos(angle), 0};
}

void AudioSceneObject::WhenCreated() {
  m_Collider = Get<Collider>();
  if (IsUpdatePosition) {
    m_posData.emplace();
    if (Audio::Register(Player(), Owner().Name()) == SoundResult::Success) {
      PushPosition({GetPosition(), GetForward(), GetUp()});
    }
  }
  if (isEnvironmentAware) FindEnvironments();
}

void AudioSceneObject::FindEnvironments() {
  // With a collider the set starts with the owner, and contacts extend it. Without one or a
  // fitting room, m_envData stays empty and the contact handlers do nothing.
  if (m_Collider) return m_envData.emplace().Add(Owner());
  const Ref<Object> room = Scenes::FindObject("AudioObject");
  if (room && (room->Get<SoundZone>() || room->Get<SoundPortal>())) m_envData.emplace().Add(*room);
}

void AudioSceneObject::Update() {
  if (isEnvironmentAware && m_envData) m_envData->UpdateSends(&Owner(), GetPosition());
  if (!IsUpdatePosition || !m_posData) return;
  const auto same = [](Vec3 a, Vec3 b) { return Distance(a, b) < 0.00001f; };
  const EmitterPositionData now{GetPosition(), GetForward(), GetUp()};
  if (!same(now.position, m_posData->position) || !same(now.forward, m_posData->forward) ||
      !same(now.up, m_posData->up)) {
    PushPosition(now);
  }
}

void AudioSceneObject::PushPosition(const EmitterPositionData& place) {
  m_posData = place;
  Audio::SetPosition(Player(), place.position, place.forward, place.up);
}

void AudioSceneObject::OnTriggerEnter(Collider& other) {
  if (isEnvironmentAware && m_envData) m_envData->Add(other.Owner());
}

void AudioSceneObject::OnTriggerExit(Collider& other) {
  if (isEnvironmentAware && m_envData) m_envData->Remove(other.Owner());
}

void AudioSceneObject::WhenDestroyed() {
  // Stopping comes before unregistering, while the engine still knows the object.
  if (StopOnDestroy) Audio::StopAll(Player());
  if (IsUpdatePosition) Audio::Unregister(Player());
}

void AudioEventHandler::WhenStarted() {
  HandleEnableEvent();
  started = true;
  disabled = false;
}

void AudioEventHandler::WhenEnabled() {
  if (!started) return;
  HandleEnableEvent();
  disabled = false;
}

void AudioEventHandler::WhenDisabled() {
  // WhenDestroyed comes through here too, so the flag keeps an object that was disabled first from
  // ending the same period twice.
  if (!started || disabled) return;
  HandleDisableEvent();
  disabled = true;
}

void AudioEventHandler::WhenDestroyed() {
  // The disable hook runs before the base unregisters the object, since it may still post on it.
  AudioEventHandler::WhenDisabled();
  AudioSceneObject::WhenDestroyed();
}

}  // namespace game::Sonaril
