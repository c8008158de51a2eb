// The screen manager. It makes each page and window from its template on first use, switches the
// page, and keeps the list of open windows, of which the last is the current one.
#pragma once

#include <string>
#include <vector>

#include "game.h"
#include "shell/screens/screen_name.h"

namespace game {

class ZubScene;
class ZubWindow;

class GUIControl {
 public:
  struct ScreenCfg {
    static void Describe(Type<ScreenCfg>& type);

    std::string resourceName;
    ScreenName screenName = ScreenName::None;
  };

  struct ScreenProperty {
    std::vector<ScreenCfg> sceneCfgs, windowCfgs;
    Ref<Object> sceneLayerParent, windowLayerParent;
    std::string sceneFolder, windowFolder;
  };

  static constexpr WindowPriority DefaultPriority = WindowPriority::middle;

  // The old page, then the new.
  static inline PerRun<CallbackList<ScreenName, ScreenName>> On_SceneChangeHandle;
  static inline PerRun<CallbackList<>> On_WindowChangeHandle;
  // Read only.
  static inline PerRun<ScreenName> currentScene, currentWindow;

  static void Init(const ScreenProperty& property);
  static void ChangeSceneUI(ScreenName state, const Values& arg = {});

  // With squeezing it opens only if it may, and first closes the windows that it outranks or ties.
  static void OpenWindow(ScreenName name, bool SqueezeLowPriority = false, const Values& arg = {});
  static void CloseWindow(ScreenName name);
  static void CloseCurrentWindow() { CloseWindow(currentWindow()); }
  static void CloseAllWindow();
  static void OpenOrCloseWindow(ScreenName name);

  static bool IsWindowShow(ScreenName name);
  static bool IsCurrentWindow(ScreenName name);
  static bool IsWindowCanOpen(ScreenName openName);
  static bool IsWindowSqueezeOther(ScreenName openName, ScreenName otherName);
  static WindowPriority GetWindowPriority(ScreenName name);
  static int GetWindowPriorityOrder(ScreenName name);

  static Ref<ZubWindow> CurrentWindow();
  // None, after an error line, when the screen cannot be made.
  static Ref<ZubScene> GetScene(ScreenName name);
  static Ref<ZubWindow> GetWindow(ScreenName name);
};

}  // namespace game
