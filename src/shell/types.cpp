#include "shell/types.h"

#include "shell/app/fix_camera.h"
#include "shell/app/frame_manager.h"
#include "shell/app/manager_links.h"
#include "shell/app/zub_manager.h"
#include "shell/base/check_point.h"
#include "shell/base/render_event.h"
#include "shell/base/trigger_object.h"
#include "shell/effects/camera_fade.h"
#include "shell/effects/fly_effect.h"
#include "shell/effects/screen_effects.h"
#include "shell/screens/zub_screen.h"
#include "shell/screens/zub_window.h"
#include "shell/util/main_thread_dispatcher.h"
#include "shell/util/scene_helpers.h"

namespace game {

void RegisterShell(TypeRegistry& types) {
  types.Add<BindActiveObjects>();
  types.Add<CameraFade>();
  types.Add<CheckPoint>();
  types.Add<Example1>();
  types.Add<FakieScript>();
  types.Add<FixCamera>();
  types.Add<FlyEffect>();
  types.Add<MainThreadDispatcher>();
  types.Add<Messages>();
  types.Add<RenderEvent>();
  types.Add<SceneControll>();
  types.Add<TemplateObject>();
  types.Add<TriggerObject>();
  types.Add<UIRootSetup>();
  types.Add<WindowControll>();
  types.Add<ZubFrameManager>();
  types.Add<ZubManager>();
  types.Add<ZubMessage>();
  types.Add<ZubObject>();
  types.Add<ZubScene>();
  types.Add<ZubScreen>();
  types.Add<ZubWindow>();
  types.Add<Zubworks::AlphaEffect>();
  types.Add<Zubworks::FallEffect>();
  types.Add<Zubworks::PopUpEffect>();
  types.Add<Zubworks::UIPlayEffect>();
}

}  // namespace game
