/*
 * Links objects in a scene to ZubManager and GUIControl. UIRootSetup copies the design size once,
 * on creation; the other classes offer methods under their described names. Messages splits its
 * exit in two: the fade to dark is given BackToMainScene as its callback, which changes the page
 * and starts the fade back.
 */
#include "shell/app/manager_links.h"

#include "input_ui/screen_fits.h"
#include "shell/app/zub_manager.h"

namespace game {

void UIRootSetup::Describe(Type<UIRootSetup>& type) {
  type.Extends<BaseObject>().Field("fixRoot", &UIRootSetup::fixRoot);
}

void UIRootSetup::OnCreate() {
  BaseObject::OnCreate();
  const Ref<ZubManager> manager = ZubManager::Current();
  // Without a manager the root keeps its own size.
  if (!manager) return;
  fixRoot->devWidth = manager->devWidth;
  fixRoot->devHeight = manager->devHeight;
  fixRoot->refreshRightNow = true;
}

void WindowControll::Describe(Type<WindowControll>& type) {
  type.Extends<BaseObject>()
      .Field("windowName", &WindowControll::windowName)
      .Method("Show", &WindowControll::Show)
      .Method("Close", &WindowControll::Close);
}

void SceneControll::Describe(Type<SceneControll>& type) {
  type.Extends<BaseObject>()
      .Field("sceneName", &SceneControll::sceneName)
      .Field("useEffect", &SceneControll::useEffect)
      .Field("effectDuration", &SceneControll::effectDuration)
      .Method("Show", &SceneControll::Show);
}

void SceneControll::Show() {
  if (useEffect) ZubManager::Current()->DarkToLight(effectDuration);
  GUIControl::ChangeSceneUI(sceneName);
}

void Messages::Describe(Type<Messages>& type) {
  type.Extends<BaseObject>()
      .Field("darkDuration", &Messages::darkDuration)
      .Method("GotoMainScene", &Messages::GotoMainScene)
      .Method("BackToMainScene", &Messages::BackToMainScene);
}

void Messages::GotoMainScene() {
  // The page change is passed on as the callback; called right after this line instead, it would
  // not wait for the fade.
  ZubManager::Current()->LightToDark(darkDuration, {this, &Messages::BackToMainScene});
}

void Messages::BackToMainScene() {
  ZubManager::Current()->GotoMainScene();
  ZubManager::Current()->DarkToLight(darkDuration);
}

}  // namespace game
