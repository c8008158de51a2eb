/*
 * Adds FontModule and SceneLabel to the type registry it is given.
 */
#include "data/types.h"

#include "data/text/font_module.h"
#include "data/text/scene_label.h"

namespace game {

void RegisterData(TypeRegistry& types) {
  types.Add<FontModule>();
  types.Add<SceneLabel>();
}

}  // namespace game
