// Room 22's sluice: a lock of dials that takes two codes.
#pragma once

#include <vector>

#include "minigames/level12_dials.h"

namespace game {

class NumberItem_Level22 : public NumberItem_Level12 {};

// Takes two codes, each with its own flag, and is itself never solved. A code lists the numbers of
// faces, with -1 for a dial's last one; `indexs` is the water's, which counts only once
// `waterAfter` is set: its clue is hidden until then, and a code found by chance would leave the
// clue's wish standing.
class NumberGame_Level22 : public DialGame {
 public:
  static void Describe(Type<NumberGame_Level22>& type);

  bool CheckRight(const std::vector<int>& answers) const { return Shows(answers, 1); }
  void CheckUnlockDoor() { CheckCode(doorAnswer, doorGameID); }
  void CheckUnlockWater();

  std::vector<int> doorAnswer;
  GameId doorGameID = GameId::GAME_NONE, waterGame = GameId::GAME_NONE,
         waterAfter = GameId::GAME_NONE;

 protected:
  void OnCreate() override;
  void OnLatticeItemChanged() override;

 private:
  void CheckCode(const std::vector<int>& code, GameId flag);
  // The dials of a later visit start at the last code that was set, as the room's window shows it.
  void ShowLastCode();
};

class DoorGame_Level22 : public NumberGame_Level12 {};

}  // namespace game
