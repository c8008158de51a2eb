/*
 * Tracks achievement progress in a cache over SaveDataManager and raises an event on completion.
 * Reports end in SetAchieveProgress, which caps, caches, saves and announces; reads fill the cache
 * from the store on first use.
 */
#include "data/player/achievement_manager.h"

#include <algorithm>

#include "data/save/save_data_manager.h"

namespace game {
namespace {

PerRun<AchievementManager> instance;

// Part of the save format: with another prefix, progress already stored would no longer be found.
std::string SaveKey(const std::string& id) { return "Achievement_" + id; }

}  // namespace

AchievementManager& AchievementManager::GetInstance() { return instance(); }

void AchievementManager::ReportProgress(const std::string& id, double progress, bool isAdd) {
  if (IsFinish(id)) return;
  if (isAdd) progress += GetAchieveProgress(id);
  Log::Info("提交成就进度：{}=={}", id, progress);
  SetAchieveProgress(id, static_cast<float>(progress));
}

void AchievementManager::SetAchieveProgress(const std::string& id, float progress) {
  // With 95 stored, adding 10 gives 105, which is cut to exactly 100; that is why the plain
  // comparison below can detect completion.
  progress = std::min(progress, kFinished);
  achievementProgress[id] = progress;
  SaveDataManager::SetData(SaveKey(id), progress);

  // An id that is no member name is still cached and saved, but completes without an event.
  const std::optional<AchievementId> achievement = ParseEnum<AchievementId>(id);
  if (progress != kFinished || !achievement) return;
  Log::Info("成就完成：{}({})", id, static_cast<int>(*achievement));
  On_AchievementCompleteHandle().Raise(*achievement);
}

float AchievementManager::GetAchieveProgress(const std::string& id) {
  const auto [entry, isNew] = achievementProgress.try_emplace(id);
  // The store is asked once for each id; later reads use the cache until it is cleaned.
  if (isNew) entry->second = SaveDataManager::GetData(SaveKey(id), 0.0f);
  return entry->second;
}

void AchievementManager::Init() {
  for (const AchievementId id : EnumValues<AchievementId>()) {
    // Calls SetAchieveProgress directly, because ReportProgress returns early for finished
    // achievements and would announce nothing.
    if (id != AchievementId::none && IsFinish(id)) SetAchieveProgress(EnumName(id), kFinished);
  }
}

void AchievementManager::Clean() {
  // Without this, reads would go on returning the old progress from memory.
  CleanCache();
  for (const AchievementId id : EnumValues<AchievementId>()) {
    if (id != AchievementId::none) SaveDataManager::DeleteData(SaveKey(EnumName(id)));
  }
}

}  // namespace game
