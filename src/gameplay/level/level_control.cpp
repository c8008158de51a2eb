/*
 * Loads levels in two stages: the scene is loaded but held back, then released when the change is
 * really wanted. A goto request adopts a held preload of the same scene or starts its own. Once
 * the level is loaded, the page is chosen and the hero found; the doors then report, and the one
 * named in `levelProperty` receives him. The hero has to be found before that door reports, since
 * HeroOut does nothing without one. GotoLevel fades by itself and hands its level to ZubManager.
 */
#include "gameplay/level/level_control.h"

#include <utility>

#include "data/player/user_data.h"
#include "engine/render/camera.h"
#include "gameplay/actors/hero.h"
#include "gameplay/level/door.h"
#include "gameplay/level/object_control.h"
#include "shell/app/fix_camera.h"
#include "shell/app/frame_manager.h"
#include "shell/app/scene_manager.h"
#include "shell/app/zub_manager.h"
#include "shell/zub.h"

namespace game {

void LevelControl::Describe(Type<LevelControl>& type) {
  type.Extends<BaseObject>()
      .Field("mainCamera", &LevelControl::mainCamera)
      .Field("mainCamPos", &LevelControl::mainCamPos)
      .Field("gameCamPos", &LevelControl::gameCamPos)
      .Field("sorter", &LevelControl::sorter)
      .Field("fixCam", &LevelControl::fixCam);
}

void LevelControl::OnActivateHandle() {
  ListenWhileEnabled(ZubManager::On_LevelLoadingHandle(), &LevelControl::OnLevelLoadingHandle);
  ListenWhileEnabled(ZubManager::On_LevelLoadedHandle(), &LevelControl::OnLevelLoadedHandle);
  ListenWhileEnabled(ZubManager::On_LevelExitHandle(), &LevelControl::OnLevelExitHandle);
  ListenWhileEnabled(Zub::On_GotoLevelHandle(), &LevelControl::OnGotoLevelHandle);
  ListenWhileEnabled(Zub::On_PreloadLevelHandle(), &LevelControl::OnPreloadLevelHanle);
}

// What it listens to while enabled goes by itself.
void LevelControl::OnDeactivateHandle() {}

// A held preload counts as loading too, but it is waiting for just such a request.
bool LevelControl::IsLoadingElsewhere() const {
  return ZubManager::IsLoading() && (!preloadLevelOp || preloadLevelOp->IsDone());
}

void LevelControl::OnGotoLevelHandle(const LevelProperty& property) {
  // A refused request leaves `levelProperty` alone, so the arrival door of the accepted one
  // survives.
  if (property.level.empty() || load_.Running() || IsLoadingElsewhere()) return;
  // The routine waits for the end of the frame before it does anything, so the property is in
  // place by then.
  load_ = ZubFrameManager::StartOneRoutine(LoadLevelHandle(property.level));
  levelProperty = property;
  levelProperty.hasData = true;
}

Routine LevelControl::LoadLevelHandle(std::string toLevel) {
  co_await EndOfFrame{};
  OnLevelLoadingHandle(toLevel);
  // A preload requested in the same frame also waits for one end of frame. After this second wait
  // it has had its turn and can be adopted.
  co_await EndOfFrame{};
  // Checked again, because another load may have begun during the two waits.
  if (IsLoadingElsewhere()) co_return;
  // A preload that has failed has been reported, and has led back to the title.
  if (!preloadLevelOp ||
      preloadLevelOp->SceneName() != ZubSceneManager::ExchangeSceneName(toLevel)) {
    Preload(toLevel);
  }
  // Emptying the member first keeps a later Preload from cancelling this operation. The local
  // pointer keeps it alive, and from here on it counts as a load elsewhere.
  const std::shared_ptr<SceneLoad> operation = std::exchange(preloadLevelOp, nullptr);
  operation->SetAllowActivation(true);
  while (!operation->IsDone()) co_await NextFrame{};
}

void LevelControl::OnPreloadLevelHanle(const std::string& level) {
  if (!load_.Running()) StartRoutine(PreloadLevelHandle(level));
}

Routine LevelControl::PreloadLevelHandle(std::string level) {
  co_await EndOfFrame{};
  if (!IsLoadingElsewhere()) Preload(level);
}

void LevelControl::Preload(const std::string& level) {
  // One preload is held at a time: if "A" is held and "B" is requested, "A" is cancelled.
  if (preloadLevelOp) preloadLevelOp->Cancel();
  ZubManager::Current()->BeginLoadLevel(level);
  preloadLevelOp = ZubSceneManager::LoadLevelAsync(level);
  // Holds the scene back until LoadLevelHandle releases it.
  preloadLevelOp->SetAllowActivation(false);
}

void LevelControl::OnLevelLoadedHandle(const std::string& level) {
  // Going through a door raises no exit, and the last room's bubbles must not outlive it.
  if (ObjectControl::instance()) ObjectControl::instance()->Clean();
  // The secret level is neither recorded as entered nor made the current level.
  if (level == "Secret") {
    GUIControl::ChangeSceneUI(ScreenName::Secret);
  } else {
    UserData::EnterLevel(level);
    UserData::SetCurrentLevel(level);
    GUIControl::ChangeSceneUI(level.starts_with("Story") ? ScreenName::Story : ScreenName::Game);
  }
  Log::Info("当前关卡：Level{}", level);
  LevelEntered();
  if (ZubManager::Current()->IsCameraFadeDark()) ZubManager::Current()->DarkToLight(0.3f);
}

void LevelControl::LevelEntered() {
  hero = Scenes::Find<Hero>();
  // In a level without a hero the camera stays where it is.
  if (!hero) return;
  mainCamera->Owner().SetPosition(gameCamPos);
  hero->SetHeroSizeCtl(Scenes::Find<HeroSizeControl>());
}

void LevelControl::DoorShowd(Door& door) {
  if (!levelProperty.hasData) return;
  // If door 2 is wanted, door 1 returns here and leaves the data for door 2. If none is wanted,
  // the first door to report uses the data up without moving the hero.
  if (levelProperty.door != DoorId::none && levelProperty.door != door.curDoor) return;
  // Cleared so that a door which is activated again later does not place the hero a second time.
  levelProperty.hasData = false;
  if (levelProperty.door != DoorId::none) door.HeroOut(hero);
}

void LevelControl::OnLevelExitHandle() {
  if (ObjectControl::instance()) ObjectControl::instance()->Clean();
  mainCamera->Owner().SetPosition(mainCamPos);
  sorter->Release();
  // An arrival still pending must not be taken by a door of a later level.
  levelProperty.hasData = false;
}

void GotoLevel::Describe(Type<GotoLevel>& type) {
  type.Extends<TriggerObject>()
      .Field("level", &GotoLevel::level)
      .Field("useEffect", &GotoLevel::useEffect)
      .Field("effectDuration", &GotoLevel::effectDuration)
      .Method("Change", &GotoLevel::Change);
}

void GotoLevel::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  if (!useEffect) return OnChangeHandle();
  ZubManager::Current()->LightToDark(effectDuration, {this, &GotoLevel::FadeOut});
  // Another fade may replace this one, and `FadeOut` with it: be ready for the next try anyway.
  StartTimer("TurnOff", effectDuration + 0.1f);
}

void GotoLevel::FadeOut() {
  CancelTimer("TurnOff");
  // The trigger is ready again before the change is requested.
  TurnOff();
  OnChangeHandle();
}

void GotoLevel::OnChangeHandle() {
  if (!level.empty()) ZubManager::Current()->GotoLevelAsync(level);
}

}  // namespace game
