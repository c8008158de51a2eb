#include "data/player/game_sub_data.h"

#include "data/save/base_save_data.h"

namespace game {
namespace {

constexpr const char* kKey = "GameData";
PerRun<GameSubData> instance;

}  // namespace

GameSubData& GameSubData::Instance() { return instance(); }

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
  const std::optional<GameData> record = GameData::FromJson(Owner()->GetString(kKey, ""), error);
  if (!record) {
    PreserveUnreadable(kKey, error);
    Owner()->DeleteKey(kKey);  // Dealt with: the second notice of this load finds nothing.
  }
  Adopt(record.value_or(GameData()));
}

void GameSubData::Adopt(GameData record) {
  gameData = std::move(record);
  gameData.Init(*this);
}

}  // namespace game
