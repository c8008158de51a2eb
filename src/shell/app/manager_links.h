// Components through which scene data reaches the application manager and the screens.
#pragma once

#include "shell/base/base_object.h"
#include "shell/screens/gui_control.h"

namespace game {

class AutoFixUIRoot;

// Hands the manager's design size to a further interface root.
class UIRootSetup : public BaseObject {
 public:
  static void Describe(Type<UIRootSetup>& type);

  Ref<AutoFixUIRoot> fixRoot;

 protected:
  void OnCreate() override;
};

class WindowControll : public BaseObject {
 public:
  static void Describe(Type<WindowControll>& type);

  void Show() { GUIControl::OpenWindow(windowName); }
  void Close() { GUIControl::CloseWindow(windowName); }

  ScreenName windowName{};
};

class SceneControll : public BaseObject {
 public:
  static void Describe(Type<SceneControll>& type);

  void Show();

  ScreenName sceneName{};
  bool useEffect = true;
  float effectDuration = 0.5f;
};

// Leaves the level for the main page behind a fade.
class Messages : public BaseObject {
 public:
  static void Describe(Type<Messages>& type);

  void GotoMainScene();
  void BackToMainScene();

  float darkDuration = 0.5f;
};

}  // namespace game
