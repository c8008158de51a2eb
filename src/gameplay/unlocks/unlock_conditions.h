// Components that turn progress into more progress.
#pragma once

#include <string>
#include <vector>

#include "data/player/player_ids.h"
#include "shell/base/trigger_object.h"
#include "shell/ids.h"

namespace game {

using DiaryPageId = std::string;  // A row of the book table.

// Lists the pages that a piece of progress stands for. Only pills really unlock pages.
class UnlockDiaryPages : public TriggerObject {
 public:
  static void Describe(Type<UnlockDiaryPages>& type);

  std::vector<DiaryPageId> diaryPagesToUnlock;
};

// Calls `Unlock` whenever all its flags are set: on becoming active, and when one is written.
class UnlockCheck : public BaseObject {
 public:
  static void Describe(Type<UnlockCheck>& type);

  virtual void CheckAllUnlock();
  bool IsAllUnlock() const;

  std::vector<GameId> gameIds;

 protected:
  virtual void Unlock() {}

  void OnActivateHandle() override;

 private:
  void OnUnlockGame(GameId id);
};

class UnlockByGameIds : public UnlockCheck {
 public:
  static void Describe(Type<UnlockByGameIds>& type);

  GameId unlockGameId{};

 protected:
  void Unlock() override;
};

class UnlockDiaryPagesByGameIds : public UnlockCheck {
 public:
  static void Describe(Type<UnlockDiaryPagesByGameIds>& type);

  Ref<UnlockDiaryPages> unlockPage;

 protected:
  void Unlock() override { unlockPage->TurnOn(); }
};

// Calls `Unlock` once all its props are held or, with `unlockOnPickup` off, once none is.
class UnlockByPropIdBase : public BaseObject {
 public:
  static void Describe(Type<UnlockByPropIdBase>& type);

  virtual void CheckAllProp();
  bool IsAllPropChanged() const;

  std::vector<PropId> propIds;
  bool unlockOnPickup = true;

 protected:
  virtual void Unlock() {}

  void OnActivateHandle() override;

 private:
  CallbackList<PropId>& Notice() const;
  void OnPropStateChanged(PropId id);
};

class UnlockDiaryPagesByPropIds : public UnlockByPropIdBase {
 public:
  static void Describe(Type<UnlockDiaryPagesByPropIds>& type);

  Ref<UnlockDiaryPages> unlockPage;

 protected:
  void Unlock() override { unlockPage->TurnOn(); }
};

// Sets its flag on the n-th turn-on of one visit.
class UnlockByCount : public TriggerObject {
 public:
  static void Describe(Type<UnlockByCount>& type);

  GameId unlockGameId{};
  int unlockCount = 3;

 protected:
  void OnCreate() override;
  void TurnOnHandle() override;

 private:
  int count = 0;
};

class UnlockTrigger : public TriggerObject {
 public:
  static void Describe(Type<UnlockTrigger>& type);

  GameId gameId{};

 protected:
  void TurnOnHandle() override;
};

class UnlockAchieveTrigger : public TriggerObject {
 public:
  static void Describe(Type<UnlockAchieveTrigger>& type);

  AchievementId achievementId{};

 protected:
  void TurnOnHandle() override;
};

}  // namespace game
