/*
 * Compares the dials with two codes after each change; a match unlocks that code's flag and closes
 * the view.
 */
#include "minigames/level22_two_codes.h"

#include "data/player/user_data.h"

namespace game {

void NumberGame_Level22::Describe(Type<NumberGame_Level22>& type) {
  type.Extends<DialGame>()
      .Field("doorAnswer", &NumberGame_Level22::doorAnswer)
      .Field("doorGameID", &NumberGame_Level22::doorGameID)
      .Field("waterGame", &NumberGame_Level22::waterGame);
}

// Both codes are tested at each change, whatever the first test finds.
void NumberGame_Level22::OnLatticeItemChanged() {
  CheckUnlockDoor();
  CheckUnlockWater();
}

void NumberGame_Level22::CheckCode(const std::vector<int>& code, GameId flag) {
  if (!CheckRight(code)) return;
  UserData::UnlockGame(flag);
  CloseOwner();
}

}  // namespace game
