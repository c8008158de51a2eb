/*
 * Runs the scene's `wipeHandles` on the first wipe and ignores later ones, or any wipe once
 * solved.
 */
#include "minigames/level06_mirror.h"

namespace game {

void Mirror_Level6::Describe(Type<Mirror_Level6>& type) {
  type.Extends<BaseMiniGame>()
      .Field("wipeHandles", &Mirror_Level6::wipeHandles)
      .Method("Wipe", &Mirror_Level6::Wipe);
}

void Mirror_Level6::Wipe() {
  if (wiping || IsUnlock()) return;
  wiping = true;
  wipeHandles.Execute();
}

}  // namespace game
