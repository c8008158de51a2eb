#include "shell/base/check_point.h"

#include "engine/physics/collider.h"

namespace game {

void CheckPoint::Describe(Type<CheckPoint>& type) {
  type.Extends<BaseObject>()
      .Field("revivePosition", &CheckPoint::revivePosition)
      .Field("targetTag", &CheckPoint::targetTag);
}

void CheckPoint::OnTriggerEnter(Collider& other) {
  if (isIn || !CheckTag(other.Owner().Tag())) return;
  isIn = true;
  CheckPointManager::getInstance().Saved(this);
  Saved();
}

void CheckPoint::OnTriggerExit(Collider& other) {
  if (CheckTag(other.Owner().Tag())) isIn = false;
}

CheckPointManager& CheckPointManager::getInstance() {
  static PerRun<CheckPointManager> instance;
  return instance();
}

void CheckPointManager::Saved(Ref<CheckPoint> point) {
  currentCheck = point;
  TellAll(&ZubObject::CheckPointSaved);
  On_CheckPointSaved().Raise(currentCheck);
}

void CheckPointManager::Reset() {
  TellAll(&ZubObject::CheckPointReset);
  On_CheckPointReset().Raise(currentCheck);
}

// The list is emptied first, so that an object may mark itself again from its hook.
void CheckPointManager::TellAll(void (ZubObject::*step)()) {
  for (const Ref<ZubObject>& object : std::exchange(objectList, {})) {
    if (object) ((*object).*step)();
  }
}

}  // namespace game
