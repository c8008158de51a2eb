// Progress of each achievement, from 0 to 100. It is kept in the default store and survives a new
// game. The text forms take an AchievementId's member name.
#pragma once

#include <map>
#include <string>

#include "data/player/player_ids.h"
#include "game.h"

namespace game {

class AchievementManager {
 public:
  static inline PerRun<CallbackList<AchievementId>> On_AchievementCompleteHandle;

  static AchievementManager& GetInstance();

  void UnlockAchievement(AchievementId id) { ReportProgress(id, kFinished, false); }
  // Ignored once the achievement is finished.
  void ReportProgress(AchievementId id, double progress, bool isAdd) {
    ReportProgress(EnumName(id), progress, isAdd);
  }
  void ReportProgress(const std::string& id, double progress, bool isAdd);
  void SetAchieveProgress(const std::string& id, float progress);

  float GetAchieveProgress(AchievementId id) { return GetAchieveProgress(EnumName(id)); }
  float GetAchieveProgress(const std::string& id);
  bool IsFinish(AchievementId id) { return IsFinish(EnumName(id)); }
  bool IsFinish(const std::string& id) { return GetAchieveProgress(id) >= kFinished; }

  // Announces every finished achievement again.
  void Init();
  void CleanCache() { achievementProgress.clear(); }
  // Forgets all progress.
  void Clean();

 private:
  static constexpr float kFinished = 100;

  std::map<std::string, float> achievementProgress;
};

}  // namespace game
