#include "shell/app/zub_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/ui/event_camera.h"
#include "input_ui/dark_modal.h"
#include "input_ui/screen_fits.h"
#include "shell/app/fix_camera.h"
#include "shell/app/frame_manager.h"
#include "shell/app/scene_manager.h"
#include "shell/effects/camera_fade.h"
#include "shell/screens/zub_window.h"
#include "shell/util/zub_tool.h"

namespace game {
namespace {

constexpr float kRecoveryFadeSeconds = 0.5f;

template <class T>
Ref<T> MakeOverlay(Ref<Object> original, Ref<Object> parent, const char* name) {
  if (!original) return nullptr;
  const Ref<Object> overlay = ZubTool::Instance(original, parent);
  overlay->SetName(name);
  return overlay->Get<T>();
}

}  // namespace

void ZubManager::Describe(Type<ZubManager>& type) {
  type.Extends<BaseObject>()
      .Field("devWidth", &ZubManager::devWidth)
      .Field("devHeight", &ZubManager::devHeight)
      .Field("isLandscape", &ZubManager::isLandscape)
      .Field("firstScene", &ZubManager::firstScene)
      .Field("mainScene", &ZubManager::mainScene)
      .Field("gameScene", &ZubManager::gameScene)
      .Field("fixCamera", &ZubManager::fixCamera)
      .Field("fixUIRoot", &ZubManager::fixUIRoot)
      .Field("uiParent", &ZubManager::uiParent)
      .Field("darkTemplate", &ZubManager::darkTemplate)
      .Field("camreaFadeTemplate", &ZubManager::camreaFadeTemplate)
      .Field("gestureTemplate", &ZubManager::gestureTemplate)
      .Field("uiEventCamera", &ZubManager::uiEventCamera)
      .Field("bgmSource", &ZubManager::bgmSource)
      .Field("sceneLayer", &ZubManager::sceneLayer)
      .Field("windowLayer", &ZubManager::windowLayer)
      .Field("sceneFolder", &ZubManager::sceneFolder)
      .Field("windowFolder", &ZubManager::windowFolder)
      .Field("sceneCfgs", &ZubManager::sceneCfgs)
      .Field("windowCfgs", &ZubManager::windowCfgs)
      .Field("extraModules", &ZubManager::extraModules)
      .Method("PauseGame", &ZubManager::PauseGame)
      .Method("ResumeGame", &ZubManager::ResumeGame)
      .Method("ICloudChangeHandle", &ZubManager::ICloudChangeHandle);
}

void ZubManager::OnReadyCreate() {
  BaseObject::OnReadyCreate();
  instance() = this;
  isReady() = true;
  fixCamera->devWidth = fixUIRoot->devWidth = devWidth;
  fixCamera->devHeight = fixUIRoot->devHeight = devHeight;
  fixCamera->adaptByLandscape = isLandscape;
  Owner().KeepAcrossScenes();

  darkModal = MakeOverlay<DarkModal>(darkTemplate, uiParent, "Dark");
  camreaFade = MakeOverlay<CameraFade>(camreaFadeTemplate, uiParent, "CameraFade");
  if (gestureTemplate) ZubTool::Instance(gestureTemplate, &Owner());
  ZubFrameManager::Instance()->Owner().SetParent(&Owner());

  Scenes::OnLoaded().Add(this, &ZubManager::OnSceneLoaded);
  Scenes::OnLoadFailed().Add(this, &ZubManager::OnSceneLoadFailed);
  Application::On_Focus().Add(this, &ZubManager::OnApplicationFocus);
  Init();
}

void ZubManager::Init() {
  inited() = true;
  GUIControl::Init({sceneCfgs, windowCfgs, sceneLayer, windowLayer, sceneFolder, windowFolder});
  GUIControl::On_WindowChangeHandle().Add(this, &ZubManager::UpdateDarkModal);
  UpdateDarkModal();
  for (const Ref<ZubModule>& module : extraModules) Guarded([&] { module->OnInitHandle(); });
  On_InitedHandle().Raise();
}

void ZubManager::OnStart() {
  BaseObject::OnStart();
  GUIControl::ChangeSceneUI(firstScene);
}

void ZubManager::OnTeardownHandle() {
  BaseObject::OnTeardownHandle();
  isReady() = false;
  GUIControl::On_WindowChangeHandle().Remove(this, &ZubManager::UpdateDarkModal);
}

bool ZubManager::IsFullDisplay() {
  return Screen::Size().x / Screen::Size().y > fullDisplayAspectRatio;
}

bool ZubManager::IsIPhoneX() {
  const std::string& model = Device::Model();
  return model.find("iPhone10,3") != model.npos || model.find("iPhone10,6") != model.npos;
}

float ZubManager::CameraOrthographicSize() const {
  return fixCamera && fixCamera->IsInit() ? fixCamera->CameraSize() : Camera::Main()->size;
}

void ZubManager::ShowDark(Ref<ZubWindow> window, bool show) {
  if (!darkModal) return;
  show ? darkModal->Show(window) : darkModal->Close();
}

void ZubManager::UpdateDarkModal() {
  const Ref<ZubWindow> window = GUIControl::CurrentWindow();
  window ? ShowDark(window, window->model) : ShowDark(nullptr, false);
}

bool ZubManager::IsCameraFadeDark() const { return camreaFade && camreaFade->IsDark(); }

void ZubManager::DarkToLight(float time, Callback<> complete) {
  if (camreaFade) camreaFade->DarkToLight(time, std::move(complete));
}

void ZubManager::LightToDark(float time, Callback<> complete) {
  if (camreaFade) camreaFade->LightToDark(time, std::move(complete));
}

void ZubManager::StopDarkEffect() {
  if (camreaFade) camreaFade->StopEffect();
}

void ZubManager::BeginLoadLevel(const std::string& level) {
  loadingLevel = level;
  On_LevelLoadingHandle().Raise(level);
}

void ZubManager::OnSceneLoaded(const std::string& sceneName) {
  if (inited() && IsLoading()) LevelLoaded();
}

// The engine has logged the reason.
void ZubManager::OnSceneLoadFailed(const std::string& sceneName, const std::string& reason) {
  if (!IsLoading() || sceneName != ZubSceneManager::ExchangeSceneName(loadingLevel)) return;
  loadingLevel.clear();
  GotoMainScene();
  DarkToLight(kRecoveryFadeSeconds);
}

void ZubManager::LevelLoaded() {
  currentLevel = std::exchange(loadingLevel, "");
  if (gameScene != ScreenName::None) GUIControl::ChangeSceneUI(gameScene);
  On_LevelLoadedHandle().Raise(currentLevel);
}

void ZubManager::LevelExit(bool deleteLevel) {
  currentLevel.clear();
  if (deleteLevel) Destroy(Scenes::FindObject("LevelObject"));
  On_LevelExitHandle().Raise();
}

void ZubManager::GotoMainScene() {
  if (IsLoading()) return;
  LevelExit(true);
  GUIControl::ChangeSceneUI(mainScene);
  On_BackMainHandle().Raise();
}

void ZubManager::GotoLevel(const std::string& level, bool isAsync) {
  if (IsLoading()) return;
  const std::string sceneName = ZubSceneManager::ExchangeSceneName(level);
  BeginLoadLevel(level);
  LevelExit(false);
  isAsync ? Scenes::LoadInBackground(sceneName) : Scenes::Load(sceneName);
}

void ZubManager::PauseGame() {
  isPause = true;
  Time::SetScale(0);
  On_PauseHandle().Raise();
}

void ZubManager::ResumeGame() {
  isPause = false;
  Time::SetScale(1);
  On_ResumeHandle().Raise();
}

void ZubManager::ChangeBgm(const AudioClip& clip) {
  if (!bgmSource || bgmSource->clip == clip) return;
  bgmSource->clip = clip;
  bgmSource->Play();
}

void ZubManager::OnApplicationFocus(bool focused) {
  (focused ? On_ApplicationResumeHandle : On_ApplicationSuspendHandle)().Raise();
}

}  // namespace game
