#include "data/player/game_sub_data.h"

#include "data/save/base_save_data.h"

namespace game {
namespace {

PerRun<GameSubData> instance;

}  // namespace

GameSubData& GameSubData::Instance() { return instance(); }

std::optional<std::string> GameSubData::FaultOf(const std::string& text) {
  std::string error;
  if (GameData::FromJson(text, error)) return std::nullopt;
  return "the progress record cannot be read: " + error;
}

void GameSubData::NewGame() {
  Adopt({});
  gameData.NewGame();
  SetDirty();
}

void GameSubData::OnSaveBeforeHandle(const std::string& slotName) {
  Owner()->SetString(kKey, gameData.ToJson());
}

void GameSubData::OnLoadAfterHandle(const std::string& slotName) {
  std::string error;
  std::optional<GameData> record = GameData::FromJson(Owner()->GetString(kKey, ""), error);
  if (record) {
    Adopt(std::move(*record));
    return;
  }
  // The flags and props stay, so this is a game in progress, and Continue goes on with it.
  PreserveUnreadable(kKey, error);
  NewGame();
  Owner()->SetString(kKey, gameData.ToJson());  // Dealt with: the second notice reads this.
}

void GameSubData::Adopt(GameData record) {
  gameData = std::move(record);
  gameData.Init(*this);
}

}  // namespace game
