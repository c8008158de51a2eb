/*
 * Passes callbacks and routines on to one shared component, which Instance creates when there is
 * none and which stays in `m_instance`.
 */
#include "shell/app/frame_manager.h"

namespace game {

Ref<ZubFrameManager> ZubFrameManager::Instance() {
  if (!m_instance()) m_instance() = Object::Create("_ZubFrameManager_")->Add<ZubFrameManager>();
  return m_instance();
}

void ZubFrameManager::WhenCreated() {
  m_instance() = this;
  Owner().KeepAcrossScenes();
}

void ZubFrameManager::AddFrameUpdate(Callback<> callback) {
  Instance()->frameUpdate_.Add(std::move(callback));
}

void ZubFrameManager::RemoveFrameUpdate(const Callback<>& callback) {
  Instance()->frameUpdate_.Remove(callback);
}

void ZubFrameManager::AddFixedStep(Callback<> callback) {
  Instance()->fixedStep_.Add(std::move(callback));
}

void ZubFrameManager::RemoveFixedStep(const Callback<>& callback) {
  // Removal here does not go through Instance, so it creates no hub when none exists.
  if (m_instance()) m_instance()->fixedStep_.Remove(callback);
}

RoutineHandle ZubFrameManager::StartOneRoutine(Routine routine) {
  return Instance()->StartRoutine(std::move(routine));
}

void ZubFrameManager::StopOneRoutine(const Routine& routine) {
  Routines::Stop(*Instance(), routine);
}

}  // namespace game
