// Loading levels: the loader of the main scene, and the trigger that menus use.
#pragma once

#include <memory>
#include <string>

#include "shell/base/trigger_object.h"
#include "shell/ids.h"

namespace engine {
class Camera;
class SceneLoad;
}  // namespace engine

namespace game {

class DepthSorter;
class FixCamera;
class Door;
class Hero;

// Serves the facade's level requests. When a level has loaded it picks the page, records the visit,
// finds the hero and lets the arrival door place him.
class LevelControl : public BaseObject {
 public:
  static void Describe(Type<LevelControl>& type);
  static inline PerRun<Ref<LevelControl>> instance;

  // The level that is loading or shown; on the title page, the last one.
  static const std::string& CurrentLevel() { return currentLevel(); }
  Ref<Hero> CurrentHero() const { return hero; }
  // Every door reports here when it appears.
  void DoorShowd(Door& door);

  Ref<Camera> mainCamera;
  Vec3 mainCamPos, gameCamPos;
  Ref<DepthSorter> sorter;
  Ref<FixCamera> fixCam;  // The main scene's; the loader leaves it to the manager.

 protected:
  void OnCreate() override { instance() = this; }
  void OnActivateHandle() override;
  void OnDeactivateHandle() override;

 private:
  void OnGotoLevelHandle(const LevelProperty& property);
  void OnPreloadLevelHanle(const std::string& level);
  void OnLevelLoadingHandle(const std::string& level) { currentLevel() = level; }
  void OnLevelLoadedHandle(const std::string& level);
  void OnLevelExitHandle();
  void LevelEntered();
  Routine LoadLevelHandle(std::string toLevel);
  Routine PreloadLevelHandle(std::string level);
  bool IsLoadingElsewhere() const;
  void Preload(const std::string& level);

  static inline PerRun<std::string> currentLevel;

  Ref<Hero> hero;
  LevelProperty levelProperty;  // `hasData` until a door has taken it.
  std::shared_ptr<SceneLoad> preloadLevelOp;
  RoutineHandle load_;
};

// Fades to dark and loads a level, without an arrival door.
class GotoLevel : public TriggerObject {
 public:
  static void Describe(Type<GotoLevel>& type);

  void Change() { OnChangeHandle(); }

  std::string level;
  bool useEffect = true;
  float effectDuration = 0.5f;

 protected:
  void TurnOnHandle() override;
  virtual void OnChangeHandle();

 private:
  void FadeOut();
};

}  // namespace game
