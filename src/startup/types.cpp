/*
 * Adds the start-up components to the type registry in one call.
 */
#include "startup/types.h"

#include "startup/bridges/console.h"
#include "startup/bridges/store_channel.h"
#include "startup/bridges/vex_core.h"
#include "startup/dev/debugger.h"
#include "startup/dev/dev_keys.h"
#include "startup/logic_module.h"
#include "startup/login/first_scene.h"
#include "startup/splash.h"

namespace game {

// Entries are sorted by name with the namespace counted in, so WENLO::AndroidAddPlatformScript
// stands after VexCore. A new component needs a line of its own here.
void RegisterStartup(TypeRegistry& types) {
  types.Add<ChangLogo>();
  types.Add<Debugger>();
  types.Add<DevKeys>();
  types.Add<FirstScene>();
  types.Add<LogicModule>();
  types.Add<Logo>();
  types.Add<LogoLevel>();
  types.Add<QYCallbackListerner>();
  types.Add<QYGameScripts>();
  types.Add<QYGameSdk>();
  types.Add<VexCore>();
  types.Add<WENLO::AndroidAddPlatformScript>();
  types.Add<XboxGamerTag>();
}

}  // namespace game
