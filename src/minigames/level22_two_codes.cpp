#include "minigames/level22_two_codes.h"

#include <algorithm>

#include "data/player/user_data.h"

namespace game {

void NumberGame_Level22::Describe(Type<NumberGame_Level22>& type) {
  type.Extends<DialGame>()
      .Field("doorAnswer", &NumberGame_Level22::doorAnswer)
      .Field("doorGameID", &NumberGame_Level22::doorGameID)
      .Field("waterGame", &NumberGame_Level22::waterGame)
      .Field("waterAfter", &NumberGame_Level22::waterAfter);
}

void NumberGame_Level22::OnCreate() {
  DialGame::OnCreate();
  ShowLastCode();
}

void NumberGame_Level22::ShowLastCode() {
  const std::vector<int>* code = UserData::GameIsUnLock(waterGame)    ? &indexs
                                 : UserData::GameIsUnLock(doorGameID) ? &doorAnswer
                                                                      : nullptr;
  if (!code) return;
  for (size_t i = 0; i < std::min(items.size(), code->size()); ++i) {
    items[i]->ChangeIndex((*code)[i] + 1);
  }
}

void NumberGame_Level22::OnLatticeItemChanged() {
  CheckUnlockDoor();
  CheckUnlockWater();
}

void NumberGame_Level22::CheckUnlockWater() {
  if (waterAfter == GameId::GAME_NONE || UserData::GameIsUnLock(waterAfter))
    CheckCode(indexs, waterGame);
}

void NumberGame_Level22::CheckCode(const std::vector<int>& code, GameId flag) {
  if (!CheckRight(code)) return;
  UserData::UnlockGame(flag);
  CloseOwner();
}

}  // namespace game
