// The list of subsystems.
#include "app/game_run.h"
#include "compliance/types.h"
#include "data/types.h"
#include "engine/animation/types.h"
#include "engine/audio/types.h"
#include "engine/navigation/types.h"
#include "engine/physics/types.h"
#include "engine/render/types.h"
#include "engine/scene/type.h"
#include "engine/ui/types.h"
#include "gameplay/scripting_types.h"
#include "gameplay/world_types.h"
#include "input_ui/tweens/types.h"
#include "input_ui/widgets/types.h"
#include "menus/types.h"
#include "minigames/types.h"
#include "shell/types.h"
#include "sound/types.h"
#include "startup/types.h"

namespace app {

// Built on the first call and shared by all later ones, so the reference stays good until the
// program ends. `GameRun` hands this registry to its runtime, which is how the components of each
// subsystem become known to a run. A new subsystem needs its header and its register call here.
const engine::TypeRegistry& AllTypes() {
  // C++ runs the initialiser of a local static once, even when several threads arrive together, so
  // no caller sees a half-filled registry.
  static const engine::TypeRegistry all = [] {
    engine::TypeRegistry types;
    engine::RegisterAnimation(types);
    engine::RegisterAudio(types);
    engine::RegisterNavigation(types);
    engine::RegisterPhysics(types);
    engine::RegisterRender(types);
    engine::RegisterUi(types);
    game::RegisterShell(types);
    game::RegisterStartup(types);
    game::RegisterData(types);
    game::RegisterGameTweens(types);
    game::RegisterGameWidgets(types);
    game::RegisterWorld(types);
    game::RegisterScripting(types);
    game::RegisterMinigames(types);
    game::RegisterMenus(types);
    game::RegisterSound(types);
    game::RegisterCompliance(types);
    return types;
  }();
  return all;
}

}  // namespace app
