// What the facade knows of the player's progress.
#include "data/player/achievement_manager.h"
#include "data/player/game_sub_data.h"
#include "data/player/user_data.h"
#include "shell/zub.h"

namespace game {

bool Zub::IsCanShowPhotoPiece() { return GameSubData::Instance().gameData.hasUnlockPhotoPiece; }

void Zub::CheckScientistFoundAchievement() {
  // Reaching the total is enough: with a total of 5, finding 4 does nothing and finding 5 unlocks.
  // Nothing here remembers an earlier unlock, so each call after that asks for it again.
  if (GameSubData::Instance().gameData.FoundedScientistCount() >= UserData::TotalScientistCount()) {
    AchievementManager::GetInstance().UnlockAchievement(AchievementId::FoundAllScientist);
  }
}

void Zub::CheckDiaryBooksFoundAchievement() {
  if (GameSubData::Instance().gameData.HasAllDiaryBookPageFounded()) {
    AchievementManager::GetInstance().UnlockAchievement(AchievementId::FoundAllNotbook);
  }
}

}  // namespace game
