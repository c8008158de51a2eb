// The application manager. It lives from the main scene to the end of the run, starts the screens
// and the modules, knows which level is loading or entered, and owns the fade and the dimming
// modal.
#pragma once

#include <string>
#include <vector>

#include "shell/base/base_object.h"
#include "shell/screens/gui_control.h"

namespace engine {
struct AudioClip;
class AudioSource;
class EventCamera;
}  // namespace engine

namespace game {

class AutoFixUIRoot;
class CameraFade;
class DarkModal;
class FixCamera;

class ZubManager : public BaseObject {
 public:
  static void Describe(Type<ZubManager>& type);

  static constexpr float fullDisplayAspectRatio = 1.86f;

  // With the level's id.
  static inline PerRun<CallbackList<std::string>> On_LevelLoadingHandle, On_LevelLoadedHandle;
  static inline PerRun<CallbackList<>> On_InitedHandle, On_LevelExitHandle, On_BackMainHandle,
      On_PauseHandle, On_ResumeHandle, On_iCloudDataChanged, On_ApplicationSuspendHandle,
      On_ApplicationResumeHandle;

  static Ref<ZubManager> Current() { return instance(); }
  static bool IsReady() { return isReady(); }
  // True from the start of `Init`, so also while the modules start.
  static bool Inited() { return inited(); }
  static bool IsLoading() { return instance() && !instance()->loadingLevel.empty(); }
  static bool IsFullDisplay();
  static bool IsIPhoneX();

  bool IsPause() const { return isPause; }
  const std::string& CurrentLevel() const { return currentLevel; }
  float CameraOrthographicSize() const;
  bool IsCameraFadeDark() const;

  // A new fade drops the callback of the one it replaces.
  void DarkToLight(float time, Callback<> complete = {});
  void LightToDark(float time, Callback<> complete = {});
  void StopDarkEffect();

  // Announces a load. When the scene then fails to load, the game returns to the main page, lit.
  void BeginLoadLevel(const std::string& level);
  void LevelLoaded();
  void LevelExit(bool deleteLevel = true);
  // These are ignored while a level is loading.
  void GotoMainScene();
  void GotoLevel(const std::string& level, bool isAsync = false);
  void GotoLevelAsync(const std::string& level) { GotoLevel(level, true); }

  void PauseGame();
  void ResumeGame();
  void ChangeBgm(const AudioClip& clip);
  void ICloudChangeHandle(const std::string& text) { On_iCloudDataChanged().Raise(); }

  float devWidth = 1920, devHeight = 1080;
  bool isLandscape = true;
  ScreenName firstScene{}, mainScene{}, gameScene{};
  Ref<FixCamera> fixCamera;
  Ref<AutoFixUIRoot> fixUIRoot;
  Ref<Object> uiParent, darkTemplate, camreaFadeTemplate, gestureTemplate;
  Ref<EventCamera> uiEventCamera;
  Ref<AudioSource> bgmSource;
  Ref<Object> sceneLayer, windowLayer;
  std::string sceneFolder = "Scenes", windowFolder = "Windows";
  std::vector<GUIControl::ScreenCfg> sceneCfgs, windowCfgs;
  std::vector<Ref<ZubModule>> extraModules;

  // The dimming modal under a window, or away; nothing without a modal.
  void ShowDark(Ref<ZubWindow> window, bool show);

 protected:
  void OnReadyCreate() override;
  void OnStart() override;
  void OnTeardownHandle() override;

 private:
  void Init();
  void UpdateDarkModal();
  void OnSceneLoaded(const std::string& sceneName);
  void OnSceneLoadFailed(const std::string& sceneName, const std::string& reason);
  void OnApplicationFocus(bool focused);

  static inline PerRun<Ref<ZubManager>> instance;
  static inline PerRun<bool> isReady, inited;
  Ref<DarkModal> darkModal;
  Ref<CameraFade> camreaFade;
  std::string loadingLevel, currentLevel;
  bool isPause = false;
};

}  // namespace game
