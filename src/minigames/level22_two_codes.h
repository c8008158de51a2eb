// Room 22's sluice: a lock of dials that takes two codes.
#pragma once

#include <vector>

#include "minigames/level12_dials.h"

namespace game {

class NumberItem_Level22 : public NumberItem_Level12 {};

// Takes two codes, each with its own flag, and is itself never solved. A code lists the numbers of
// faces, with -1 for a dial's last one; `indexs` is the water's.
class NumberGame_Level22 : public DialGame {
 public:
  static void Describe(Type<NumberGame_Level22>& type);

  bool CheckRight(const std::vector<int>& answers) const { return Shows(answers, 1); }
  void CheckUnlockDoor() { CheckCode(doorAnswer, doorGameID); }
  void CheckUnlockWater() { CheckCode(indexs, waterGame); }

  std::vector<int> doorAnswer;
  GameId doorGameID = GameId::GAME_NONE, waterGame = GameId::GAME_NONE;

 protected:
  void OnLatticeItemChanged() override;

 private:
  void CheckCode(const std::vector<int>& code, GameId flag);
};

class DoorGame_Level22 : public NumberGame_Level12 {};

}  // namespace game
