/*
 * Once the given game is unlocked, switches off a control area's collider and hint, and forbids
 * further hints.
 */
#include "gameplay/scripts/level14.h"

#include "data/player/user_data.h"
#include "engine/physics/collider.h"
#include "gameplay/areas/control_area.h"

namespace game {

void DrawerState_Level14::Describe(Type<DrawerState_Level14>& type) {
  type.Extends<BaseObject>()
      .Field("controlArea", &DrawerState_Level14::controlArea)
      .Field("gameId", &DrawerState_Level14::gameId)
      .Method("ChangeState", &DrawerState_Level14::ChangeState);
}

void DrawerState_Level14::ChangeState() {
  // Calls made before the unlock leave the area as it was, so a later one can still retire it.
  if (!UserData::GameIsUnLock(gameId)) return;
  controlArea->Get<Collider>()->SetEnabled(false);
  controlArea->ShowHint(false);
  controlArea->allowShowHint = false;
}

}  // namespace game
