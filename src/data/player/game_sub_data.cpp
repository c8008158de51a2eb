#include "data/player/game_sub_data.h"

#include "data/save/base_save_data.h"

namespace game {
namespace {

PerRun<GameSubData> instance;

}  // namespace

GameSubData& GameSubData::Instance() { return instance(); }

std::optional<std::string> GameSubData::FaultOf(const Zubworks::SaveValues& values) {
  const auto text = values.find(kKey);
  const bool entered = values.contains(kLevelKey);
  if (text == values.end()) {
    return entered ? std::optional<std::string>("已进入过关卡，却没有进度记录") : std::nullopt;
  }
  std::string error;
  if (GameData::FromJson(text->second, error)) return std::nullopt;
  return "进度记录无法读取：" + error;
}

void GameSubData::NewGame() {
  Adopt({});
  gameData.NewGame();
  SetDirty();
}

void GameSubData::OnSaveBeforeHandle(const std::string& slotName) {
  Owner()->SetString(kKey, ToJson(gameData));
}

void GameSubData::OnLoadAfterHandle(const std::string& slotName) {
  std::string error;
  std::optional<GameData> record = FromJson<GameData>(Owner()->GetString(kKey, ""), &error);
  if (!error.empty()) PreserveUnreadable(kKey, error);
  if (!record && error.empty()) record.emplace();  // A store without a record starts a blank one.
  // The flags and props stay, and a level was entered: this is a game in progress, whatever the
  // record lost, and Continue must go on with it.
  const bool readable = record.has_value();
  const bool lost = !readable || (!record->hasGameData && Owner()->HasKey(kLevelKey));
  Adopt(std::move(record).value_or(GameData()));
  if (!lost) return;
  if (readable) Log::Warning("存档记录{}缺少进行中的游戏，已补上", kKey);
  gameData.NewGame();  // keeps what the record holds, and gives a fresh one its defaults
  SetDirty();
  Owner()->SetString(kKey, gameData.ToJson());  // Dealt with: the second notice reads this.
}

void GameSubData::Adopt(GameData record) {
  gameData = std::move(record);
  gameData.Init(*this);
}

}  // namespace game
