// Owns the progress record and keeps it in the save, as JSON under "GameData".
#pragma once

#include <optional>
#include <string>

#include "data/player/game_data.h"
#include "data/save/save_format.h"
#include "data/save/sub_save_data.h"

namespace game {

class GameSubData final : public SubSaveData {
 public:
  static constexpr const char* kKey = "GameData";
  // Written by the player state when a level is entered, so a game is in progress.
  static constexpr const char* kLevelKey = "CurrentLevel";

  static GameSubData& Instance();
  // Why the values of a store have lost their record, or none: it cannot be read, or it is missing
  // though a level was entered.
  static std::optional<std::string> FaultOf(const Zubworks::SaveValues& values);

  void NewGame();

  // Blank until the login has registered this with the default store.
  GameData gameData;

 private:
  void OnSaveBeforeHandle(const std::string& slotName) override;
  void OnLoadAfterHandle(const std::string& slotName) override;
  void Adopt(GameData record);
};

}  // namespace game
