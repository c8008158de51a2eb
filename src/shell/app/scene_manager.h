// Scene loading by level id: the level "Story1" lives in the scene "LevelStory1".
#pragma once

#include <memory>
#include <string>

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "game.h"

namespace game {

class ZubSceneManager {
 public:
  static constexpr const char* MAIN_SCENE = "MainScene";
  static constexpr const char* LEVEL_PREFIX = "Level";

  static std::string ExchangeSceneName(const std::string& level) { return LEVEL_PREFIX + level; }
  static std::string ExchangeLevelName(const std::string& sceneName) {
    return ReplaceAll(sceneName, LEVEL_PREFIX, "");
  }
  static bool IsLevel(const std::string& sceneName) { return sceneName.starts_with(LEVEL_PREFIX); }

  static void GotoScene(const std::string& sceneName) { Scenes::Load(sceneName); }
  static std::shared_ptr<SceneLoad> LoadLevelAsync(const std::string& level) {
    return Scenes::LoadInBackground(ExchangeSceneName(level));
  }
  static void LoadLevelAdditive(const std::string& level) {
    Scenes::Load(ExchangeSceneName(level), LoadMode::Additive);
  }
  static std::shared_ptr<SceneLoad> LoadLevelAdditiveAsync(const std::string& level) {
    return Scenes::LoadInBackground(ExchangeSceneName(level), LoadMode::Additive);
  }
  static void UnloadLevel(const std::string& level) { Scenes::Unload(ExchangeSceneName(level)); }
  static bool SetActiveLevel(const std::string& level) {
    return SetActiveScene(ExchangeSceneName(level));
  }
  static bool SetActiveScene(const std::string& sceneName) { return Scenes::SetActive(sceneName); }
};

}  // namespace game
