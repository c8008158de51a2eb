/*
 * Keeps the player's state as single entries in the save: unlocked games, played animations, prop
 * counts, the current level and the rooms and cats entered. Keys come from enum member names.
 * Props, levels and the end time are read through one per-run cache, so whoever replaces the
 * contents of the store must call ReloadData or SynchronizeUserData afterwards, or old values keep
 * being served. Events are raised after the write, so that listeners see the new state.
 */
#include "data/player/user_data.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>

#include "data/number_text.h"
#include "data/player/achievement_manager.h"
#include "data/player/game_sub_data.h"
#include "data/save/save_data_manager.h"
#include "engine/core/strings.h"
#include "shell/app/scene_manager.h"
#include "shell/util/zub_tool.h"
#include "shell/zub.h"

namespace game {
namespace {

// The prefixes keep families apart where member names coincide: Door_Level7_Game as an AnimationId
// is stored under "Anim_Door_Level7_Game". UserKey has no prefix, and GameSubData relies on that
// when it looks for "CurrentLevel".
std::string Key(GameId id) { return "Game_" + EnumName(id); }
std::string Key(AnimationId id) { return "Anim_" + EnumName(id); }
std::string Key(PropId id) { return "Prop_" + EnumName(id); }
std::string Key(ExtraKey key) { return "Extra_" + EnumName(key); }
std::string Key(UserKey key) { return EnumName(key); }

template <class Family>
void DeleteKeys() {
  for (const Family member : EnumValues<Family>()) SaveDataManager::DeleteData(Key(member));
}

// Level ids joined by commas. An absent list splits into one empty entry, which stays in front:
// existing saves hold ",3,Story1".
class LevelList {
 public:
  explicit LevelList(ExtraKey key) : key_(key) {}

  bool Contains(const std::string& level) {
    if (!levels_) levels_ = Split(UserData::GetExtraData(key_, ""), ',');
    return std::find(levels_->begin(), levels_->end(), level) != levels_->end();
  }

  // In the order first entered.
  const std::vector<std::string>& All() {
    // Called only to make sure the list is loaded; the answer does not matter.
    Contains("");
    return *levels_;
  }

  // False when the list held it already.
  bool Add(const std::string& level) {
    // Contains also loads the list, which makes the access below valid. The whole list is
    // rewritten on each addition: adding 3 to an absent list stores ",3".
    if (Contains(level)) return false;
    levels_->push_back(level);
    UserData::SetExtraData(key_, Join(*levels_, ","));
    return true;
  }

 private:
  ExtraKey key_;
  std::optional<std::vector<std::string>> levels_;
};

// Filled on first use, dropped by ReloadData.
struct Cache {
  std::map<PropId, int> propList;
  std::string currentLevel;
  // -1 means not read yet.
  int endUsedTime = -1;
  LevelList cacheRoomData{ExtraKey::RoomEnterState};
  LevelList cacheCatData{ExtraKey::CatEnterState};
  PropId selectedProp = PropId::PROP_NONE;
};

PerRun<Cache> cache;
PerRun<bool> canPushNotification;

}  // namespace

void UserData::ReloadData() {
  // The fresh Cache gets its level lists back with their keys, still unread. It also drops the
  // selected prop without raising an event.
  cache() = {};
  AchievementManager::GetInstance().CleanCache();
}

void UserData::SynchronizeUserData() {
  ReloadData();
  On_UserDataChanged().Raise();
}

// Clears one playthrough but keeps the user's other values: of the UserKey entries only
// CurrentLevel goes. Prop counts leave the cache before NewGame, so nothing that runs during it
// can read old ones. The event comes last, once the store, the record and the cache agree.
void UserData::DeleteGameData() {
  DeleteKeys<GameId>();
  DeleteKeys<AnimationId>();
  DeleteKeys<PropId>();
  DeleteKeys<ExtraKey>();
  SaveDataManager::DeleteData(Key(UserKey::CurrentLevel));
  cache().propList.clear();
  GameSubData::Instance().NewGame();
  SynchronizeUserData();
}

void UserData::UnlockGame(GameId gameId, bool unLock) {
  if (gameId == GameId::GAME_NONE) return;
  SaveDataManager::SetData(Key(gameId), unLock);
  // Raised on every call, also when a game is locked again or its state did not change.
  On_UnlockGame().Raise(gameId);
}

bool UserData::GameIsUnLock(GameId gameId) { return SaveDataManager::GetData(Key(gameId), false); }

void UserData::AnimationPlayed(AnimationId animId, bool played) {
  SaveDataManager::SetData(Key(animId), played);
}

bool UserData::IsAnimationPlayed(AnimationId animId) {
  return SaveDataManager::GetData(Key(animId), false);
}

int UserData::GetPropCount(PropId propId) {
  // try_emplace inserts a 0 only for a prop not seen before, and isNew then fetches the stored
  // count once.
  const auto [entry, isNew] = cache().propList.try_emplace(propId);
  if (isNew) entry->second = SaveDataManager::GetData(Key(propId), 0);
  return entry->second;
}

void UserData::SetProp(PropId propId, int count) {
  if (propId == PropId::PROP_NONE) return;
  const int old = GetPropCount(propId);
  // Clamped before the comparison, so setting -2 on a prop whose count is 0 changes nothing and
  // raises nothing.
  count = std::max(count, 0);
  if (count == old) return;
  cache().propList[propId] = count;
  SaveDataManager::SetData(Key(propId), count);
  On_PropChanged().Raise(propId, old, count);
}

void UserData::AddProp(PropId propId) {
  AddProp(propId, 1);
  On_PropPickUp().Raise(propId);
}

void UserData::DeleteProp(PropId propId) {
  DeleteProp(propId, 1);
  On_PropUsed().Raise(propId);
}

void UserData::DeleteProp(PropId propId, int num) {
  // In 64 bits the subtraction cannot overflow. Taking 3 from 1 gives -2 and ends as 0; taking -1
  // from INT_MAX stays at INT_MAX.
  const int64_t count = int64_t{GetPropCount(propId)} - num;  // A save may hold any count.
  SetProp(propId, static_cast<int>(Clamp<int64_t>(count, 0, INT_MAX)));
}

std::vector<PropId> UserData::GetPropList(bool onlyHave) {
  std::vector<PropId> props = EnumValues<PropId>();
  if (onlyHave) std::erase_if(props, [](PropId prop) { return !HasProp(prop); });
  return props;
}

void UserData::SelectProp(PropId prop) { cache().selectedProp = prop; }
PropId UserData::SelectedProp() { return cache().selectedProp; }

void UserData::CleanSelectProp(bool now) {
  if (SelectedProp() == PropId::PROP_NONE) return;
  // With `now` the selection is dropped first and the event carries PROP_NONE. Without it the prop
  // stays selected and the event carries that prop.
  if (now) SelectProp(PropId::PROP_NONE);
  On_UnSelectPropHandle().Raise(SelectedProp());
}

std::string UserData::CurrentLevel() {
  std::string& level = cache().currentLevel;
  // The "Story1" fallback is cached but not stored, so LevelToContinue has to ask the store itself
  // whether the key exists.
  if (level.empty()) level = SaveDataManager::GetData(Key(UserKey::CurrentLevel), "Story1");
  return level;
}

void UserData::SetCurrentLevel(const std::string& level) {
  if (level == cache().currentLevel) return;
  cache().currentLevel = level;
  SaveDataManager::SetData(Key(UserKey::CurrentLevel), level);
}

std::string UserData::LevelToContinue() {
  std::string level = CurrentLevel();
  const auto exists = [](const std::string& id) {
    return Scenes::Exists(ZubSceneManager::ExchangeSceneName(id));
  };
  // A missing key matters only if some entered level has a scene. A fresh save has none, so it
  // counts as recorded and goes on with the level from CurrentLevel.
  const std::vector<std::string>& entered = cache().cacheRoomData.All();
  // A save that has lost the key would otherwise send the player back to the first story.
  const bool recorded = SaveDataManager::HasData(Key(UserKey::CurrentLevel)) ||
                        std::none_of(entered.begin(), entered.end(), exists);
  if (recorded && exists(level)) return level;
  // Searches from the most recently entered level backwards. Without a stored key, the list
  // ",Story1,3" gives 3 if its scene exists, otherwise Story1.
  const auto last = std::find_if(entered.rbegin(), entered.rend(), exists);
  // "1" is used only when the recorded level has no scene and no entered level has one either.
  std::string room = last == entered.rend() ? "1" : *last;
  if (recorded) {
    Log::Warning("存档中的关卡\"{}\"不存在，改为继续关卡{}", level, room);
  } else {
    Log::Warning("存档中没有记录当前关卡，改为继续最后进入的关卡{}", room);
  }
  return room;
}

void UserData::EnterLevel(const std::string& level) { cache().cacheRoomData.Add(level); }

bool UserData::IsLevelEntered(const std::string& level) {
  return cache().cacheRoomData.Contains(level);
}

void UserData::EnterCat(const std::string& level) {
  // Only the first visit raises the event.
  if (cache().cacheCatData.Add(level)) On_UnlockCatHandle().Raise(level);
}

bool UserData::IsCatEntered(const std::string& level) {
  return cache().cacheCatData.Contains(level);
}

bool UserData::IsAllCatEntered() {
  return std::all_of(kCatLevels.begin(), kCatLevels.end(),
                     [](const auto& level) { return IsCatEntered(std::string(level)); });
}

int UserData::RandomCatSeed() { return SaveDataManager::GetData(Key(UserKey::RandomCatSeed), 1); }

void UserData::SetRandomCatSeed(int seed) {
  // Stored before the log line, because CurrentCatLevel reads the seed back.
  SaveDataManager::SetData(Key(UserKey::RandomCatSeed), seed);
  Log::Info("随机猫种子:{} ==所在场景：{}", seed, Zub::CurrentCatLevel());
}

std::string Zub::CurrentCatLevel() {
  std::vector<std::string> levels(kCatLevels.begin(), kCatLevels.end());
  // Leaves the levels whose cat is still to be found: with 2 and 3 entered, eight of the ten
  // remain. Once all are entered the full list is kept, so the draw below never gets an empty one.
  if (!UserData::IsAllCatEntered()) std::erase_if(levels, &UserData::IsCatEntered);
  return levels[ZubTool::RandomRange(0, static_cast<int>(levels.size()),
                                     UserData::RandomCatSeed())];
}

std::string UserData::GetExtraData(ExtraKey key, const std::string& defaultValue) {
  return SaveDataManager::GetData(Key(key), defaultValue);
}

int UserData::GetExtraData(ExtraKey key, int defaultValue) {
  // Numbers are kept as decimal text, so both overloads share one entry per key; the default takes
  // the same route through text.
  return IntFromText(GetExtraData(key, std::to_string(defaultValue)));
}

void UserData::SetExtraData(ExtraKey key, const std::string& value) {
  SaveDataManager::SetData(Key(key), value);
}

void UserData::SetExtraData(ExtraKey key, int value) { SetExtraData(key, std::to_string(value)); }

int UserData::EndUsedSeconds() {
  int& seconds = cache().endUsedTime;
  if (seconds == -1) seconds = GetExtraData(ExtraKey::EndCountTime, 0);
  return seconds;
}

// Changes the cached figure only. To keep it in the save, write ExtraKey::EndCountTime as well,
// since ReloadData goes back to the stored one.
void UserData::SetEndUsedSeconds(int seconds) { cache().endUsedTime = seconds; }

bool UserData::PushNotificationToggle() { return canPushNotification(); }

void UserData::SetPushNotificationToggle(bool canPush) {
  if (canPush == canPushNotification()) return;
  canPushNotification() = canPush;
  SaveDataManager::SetData(Key(UserKey::PushNotification), canPush);
  On_PushNotificationState().Raise(canPush);
}

const std::vector<ScientistId>& UserData::ScientistList() {
  // Built once, on the first call, and not changed afterwards, so callers may hold on to the
  // reference. Without None it has eleven entries, in enum order.
  static const std::vector<ScientistId> scientistList = [] {
    std::vector<ScientistId> all = EnumValues<ScientistId>();
    std::erase(all, ScientistId::None);
    return all;
  }();
  return scientistList;
}

}  // namespace game
