// Owns the progress record and keeps it in the save, as JSON under "GameData".
#pragma once

#include <optional>
#include <string>

#include "data/player/game_data.h"
#include "data/save/sub_save_data.h"

namespace game {

class GameSubData final : public SubSaveData {
 public:
  static constexpr const char* kKey = "GameData";

  static GameSubData& Instance();
  // Why a stored text is no record, or none.
  static std::optional<std::string> FaultOf(const std::string& text);

  void NewGame();

  // Blank until the login has registered this with the default store.
  GameData gameData;

 private:
  void OnSaveBeforeHandle(const std::string& slotName) override;
  void OnLoadAfterHandle(const std::string& slotName) override;
  void Adopt(GameData record);
};

}  // namespace game
