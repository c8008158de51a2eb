// The player's state outside the progress record: flags, props, rooms seen and a few single values,
// each under its own key of the default store. Events are raised inside the write that causes them.
#pragma once

#include <string>
#include <vector>

#include "data/player/player_ids.h"
#include "game.h"
#include "shell/ids.h"

namespace game {

class UserData {
 public:
  // On every UnlockGame, also one that clears the flag or changes nothing.
  static inline PerRun<CallbackList<GameId>> On_UnlockGame;
  // The prop, its old count and its new count; only when they differ.
  static inline PerRun<CallbackList<PropId, int, int>> On_PropChanged;
  // On every AddProp or DeleteProp without a number, whether or not the count changed.
  static inline PerRun<CallbackList<PropId>> On_PropPickUp, On_PropUsed;
  // The level whose cat was just found.
  static inline PerRun<CallbackList<const std::string&>> On_UnlockCatHandle;
  // Anything may have changed: after a login, a new game or a replayed finale.
  static inline PerRun<CallbackList<>> On_UserDataChanged;
  static inline PerRun<CallbackList<PropId>> On_SelectPropHandle, On_UnSelectPropHandle;
  static inline PerRun<CallbackList<bool>> On_PushNotificationState;
  static inline PerRun<CallbackList<>> On_UserPropertyChanged;

  static void Init() { ReloadData(); }
  static void SynchronizeUserData();
  // Starts a new game. Achievements, settings and the cat seed stay.
  static void DeleteGameData();

  static void UnlockGame(GameId gameId, bool unLock = true);
  static bool GameIsUnLock(GameId gameId);
  static void AnimationPlayed(AnimationId animId, bool played = true);
  static bool IsAnimationPlayed(AnimationId animId);

  static int GetPropCount(PropId propId);
  static bool HasProp(PropId propId) { return GetPropCount(propId) > 0; }
  static void SetProp(PropId propId, int count);
  static void AddProp(PropId propId);
  static void AddProp(PropId propId, int num) { DeleteProp(propId, -num); }
  static void DeleteProp(PropId propId);
  static void DeleteProp(PropId propId, int num);
  // In ascending order; the full list starts with PROP_NONE.
  static std::vector<PropId> GetPropList(bool onlyHave);

  // The prop selected in the bag. Not saved.
  static void SelectProp(PropId prop);
  static PropId SelectedProp();
  static void CleanSelectProp(bool now = false);  // only `now` really clears it
  static void SendSelectProp(PropId prop) { On_SelectPropHandle().Raise(prop); }

  static std::string CurrentLevel();  // "Story1" in a new game
  // Where Continue goes: the current level, or, when the save names one that does not exist, the
  // last entered that does, else room 1.
  static std::string LevelToContinue();
  static void SetCurrentLevel(const std::string& level);
  static void EnterLevel(const std::string& level);
  static bool IsLevelEntered(const std::string& level);

  static void EnterCat(const std::string& level);
  static bool IsCatEntered(const std::string& level);
  static bool IsAllCatEntered();
  static int RandomCatSeed();
  static void SetRandomCatSeed(int seed);

  static std::string GetExtraData(ExtraKey key, const std::string& defaultValue);
  static int GetExtraData(ExtraKey key, int defaultValue);
  static void SetExtraData(ExtraKey key, const std::string& value);
  static void SetExtraData(ExtraKey key, int value);

  // Of the finale's countdown. Setting it saves nothing: write ExtraKey::EndCountTime for that.
  static int EndUsedSeconds();
  static void SetEndUsedSeconds(int seconds);

  // False at every start, whatever is stored.
  static bool PushNotificationToggle();
  static void SetPushNotificationToggle(bool canPush);

  static const std::vector<ScientistId>& ScientistList();
  static int TotalScientistCount() { return static_cast<int>(ScientistList().size()); }

 private:
  static void ReloadData();
  static void BasePropertyChanged() { On_UserPropertyChanged().Raise(); }
};

}  // namespace game
