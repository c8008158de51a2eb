/*
 * Turns progress into further progress by two routes. UnlockCheck and UnlockByPropIdBase listen to
 * UserData's notices while enabled and call the virtual Unlock whenever their whole list of flags
 * or props meets the condition; the subclasses decide what that sets off. UnlockTrigger,
 * UnlockAchieveTrigger and UnlockByCount act on a turn-on instead. Unlock can run again each time
 * the condition is found met, so an override has to tolerate repeats.
 */
#include "gameplay/unlocks/unlock_conditions.h"

#include <algorithm>

#include "data/player/achievement_manager.h"
#include "data/player/user_data.h"

namespace game {
namespace {

// Filters out an unassigned id and a flag that is already set, so that a condition met again does
// not write the same flag twice.
bool CanStillBeSet(GameId id) { return id != GameId::GAME_NONE && !UserData::GameIsUnLock(id); }

}  // namespace

void UnlockDiaryPages::Describe(Type<UnlockDiaryPages>& type) {
  type.Extends<TriggerObject>().Field("diaryPagesToUnlock", &UnlockDiaryPages::diaryPagesToUnlock);
}

void UnlockCheck::Describe(Type<UnlockCheck>& type) {
  type.Extends<BaseObject>()
      .Field("gameIds", &UnlockCheck::gameIds)
      .Method("CheckAllUnlock", &UnlockCheck::CheckAllUnlock);
}

void UnlockCheck::OnActivateHandle() {
  ListenWhileEnabled(UserData::On_UnlockGame(), &UnlockCheck::OnUnlockGame);
  // The notice reports only later changes; this check catches flags that were set before the
  // component became active.
  CheckAllUnlock();
}

void UnlockCheck::OnUnlockGame(GameId id) {
  if (std::count(gameIds.begin(), gameIds.end(), id) > 0) CheckAllUnlock();
}

void UnlockCheck::CheckAllUnlock() {
  if (IsAllUnlock()) Unlock();
}

bool UnlockCheck::IsAllUnlock() const {
  // An empty list counts as met, so a component without flags calls Unlock as soon as it is
  // activated.
  return std::all_of(gameIds.begin(), gameIds.end(), UserData::GameIsUnLock);
}

void UnlockByGameIds::Describe(Type<UnlockByGameIds>& type) {
  type.Extends<UnlockCheck>().Field("unlockGameId", &UnlockByGameIds::unlockGameId);
}

void UnlockByGameIds::Unlock() {
  if (CanStillBeSet(unlockGameId)) UserData::UnlockGame(unlockGameId);
}

void UnlockDiaryPagesByGameIds::Describe(Type<UnlockDiaryPagesByGameIds>& type) {
  type.Extends<UnlockCheck>().Field("unlockPage", &UnlockDiaryPagesByGameIds::unlockPage);
}

void UnlockByPropIdBase::Describe(Type<UnlockByPropIdBase>& type) {
  type.Extends<BaseObject>()
      .Field("propIds", &UnlockByPropIdBase::propIds)
      .Field("unlockOnPickup", &UnlockByPropIdBase::unlockOnPickup)
      .Method("CheckAllProp", &UnlockByPropIdBase::CheckAllProp);
}

CallbackList<PropId>& UnlockByPropIdBase::Notice() const {
  return unlockOnPickup ? UserData::On_PropPickUp() : UserData::On_PropUsed();
}

void UnlockByPropIdBase::OnActivateHandle() {
  ListenWhileEnabled(Notice(), &UnlockByPropIdBase::OnPropStateChanged);
  CheckAllProp();
}

void UnlockByPropIdBase::OnPropStateChanged(PropId id) {
  if (std::count(propIds.begin(), propIds.end(), id) > 0) CheckAllProp();
}

void UnlockByPropIdBase::CheckAllProp() {
  if (IsAllPropChanged()) Unlock();
}

bool UnlockByPropIdBase::IsAllPropChanged() const {
  // The test looks at what is held now, not at whether a prop was used: with unlockOnPickup off,
  // HasProp has to be false for each id. An empty list passes in both modes.
  return std::all_of(propIds.begin(), propIds.end(),
                     [this](PropId id) { return UserData::HasProp(id) == unlockOnPickup; });
}

void UnlockDiaryPagesByPropIds::Describe(Type<UnlockDiaryPagesByPropIds>& type) {
  type.Extends<UnlockByPropIdBase>().Field("unlockPage", &UnlockDiaryPagesByPropIds::unlockPage);
}

void UnlockByCount::Describe(Type<UnlockByCount>& type) {
  type.Extends<TriggerObject>()
      .Field("unlockGameId", &UnlockByCount::unlockGameId)
      .Field("unlockCount", &UnlockByCount::unlockCount);
}

void UnlockByCount::OnCreate() {
  TriggerObject::OnCreate();
  multiTurnOn = true;
}

void UnlockByCount::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  // With unlockCount at 3, the first two turn-ons only bring count to 1 and 2, and the third sets
  // the flag. Once the flag is set the left side fails first, so count stops rising.
  if (CanStillBeSet(unlockGameId) && ++count >= unlockCount) UserData::UnlockGame(unlockGameId);
}

void UnlockTrigger::Describe(Type<UnlockTrigger>& type) {
  type.Extends<TriggerObject>().Field("gameId", &UnlockTrigger::gameId);
}

void UnlockTrigger::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  UserData::UnlockGame(gameId);
}

void UnlockAchieveTrigger::Describe(Type<UnlockAchieveTrigger>& type) {
  type.Extends<TriggerObject>().Field("achievementId", &UnlockAchieveTrigger::achievementId);
}

void UnlockAchieveTrigger::TurnOnHandle() {
  TriggerObject::TurnOnHandle();
  AchievementManager::GetInstance().UnlockAchievement(achievementId);
}

}  // namespace game
