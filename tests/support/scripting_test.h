// A run with the classes that rooms are scripted from, and an empty player state.
#pragma once

#include "data/player/user_data.h"
#include "engine/io/temp_folder.h"
#include "engine/navigation/types.h"
#include "engine/physics/types.h"
#include "engine/platform/device.h"
#include "gameplay/scripting_types.h"
#include "gameplay/world_types.h"
#include "input_ui/tweens/types.h"
#include "shell/base/trigger_object.h"
#include "shell/types.h"
#include "sound/types.h"
#include "support/animation_test.h"

namespace game {

class ScriptingTest : public AnimationTest {
 protected:
  ScriptingTest() {
    Device::Facts().dataFolder = folder_.Path();
    MountBuiltContent();
    RegisterNavigation(types);
    RegisterPhysics(types);
    RegisterShell(types);
    RegisterSound(types);
    RegisterGameTweens(types);
    RegisterWorld(types);
    RegisterScripting(types);
  }
  ~ScriptingTest() override { runtime.reset(); }

  // With a recorder named Log.
  void LoadLogged(const std::string& yaml) { Load("- { name: Log, Recorder: {} }" + yaml); }
  static Ref<TriggerObject> Trigger(const std::string& name) {
    return At(name)->Get<TriggerObject>();
  }

 private:
  TempFolder folder_;
};

}  // namespace game
