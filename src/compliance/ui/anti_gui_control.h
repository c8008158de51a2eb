// The kit's own window manager. Windows are made on first use and kept; the one shown last is
// current.
#pragma once

#include <string>
#include <vector>

#include "game.h"

namespace game {

class AntiScreen;
class AntiWindow;

class AntiGUIControl {
 public:
  using WindowChangeHandle = CallbackList<>;
  struct ScreenCacheCfg {
    std::string screenName;
    std::string resourceName;  // A template under Windows/.
  };

  static inline PerRun<WindowChangeHandle> On_WindowChangeHandle;

  // Until this has run, windows can be registered but neither got nor opened.
  static void Internal_Init(Ref<Object> windowLayerParent);
  static bool CheckInit();
  static void RegisterWindow(const ScreenCacheCfg& cfg);

  static Ref<AntiWindow> GetWindow(const std::string& name);
  static void OpenWindow(const std::string& name, bool closeCurrent = false,
                         const Values& arg = {});
  static void CloseWindow(const std::string& name) { ChangeWindow(name, false, {}); }
  static void CloseCurrentWindow() { CloseWindow(CurrentWindowName()); }
  static void OpenOrCloseWindow(const std::string& name) {
    ChangeWindow(name, !IsWindowShow(name), {});
  }
  static void CloseAllWindows();

  static bool IsWindowShow(const std::string& name);
  static bool IsCurrentWindow(const std::string& name) { return name == CurrentWindowName(); }
  static std::string CurrentWindowName();
  static Ref<AntiWindow> CurrentWindow();
  // In the order they were first shown.
  static std::vector<std::string> CurrentWindowList();
  static bool IsWindow(Ref<AntiScreen> screen);

  static void CleanWindow(const std::string& name);
  // Destroys the windows that are closed.
  static void CleanWindowCache();
  static void CleanUICache() { CleanWindowCache(); }

  // Puts the backdrop under the last modal window shown.
  static void UpdateDarkModal();
  static void ShowDark(Ref<AntiWindow> window, bool show);

  // These two log a missing template and give none.
  static Ref<Object> LoadTemplate(const std::string& path);
  static Ref<Object> LoadInstanceTemplate(const std::string& path, Ref<Object> parent);
  static Ref<Object> Instance(Ref<Object> original, Ref<Object> parent);
  static void ResetTransform(Object& current, const Object& original);
  static void ResetPosition(Object& target);
  static void ResetRectTransformOffset(Object& child);

 private:
  static void ChangeWindow(const std::string& name, bool show, const Values& arg);
};

}  // namespace game
