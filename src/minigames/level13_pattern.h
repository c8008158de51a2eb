// Room 13's locker: the tiles of room 7's door, to be set to a pattern.
#pragma once

#include <vector>

#include "minigames/level07_lattice.h"

namespace game {

class MapItem_Level13 : public LatticeItem_Level7 {
 public:
  static void Describe(Type<MapItem_Level13>& type);

  void OnClickHandle() { OnClick(); }
};

// Solved when the tiles show a pattern. A replay closes them all.
class BoxGame_Leve13 : public BaseMiniGame {
 public:
  static void Describe(Type<BoxGame_Leve13>& type);

  void LatticeItemChanged();

  std::vector<Ref<MapItem_Level13>> items;
  std::vector<bool> openStates;  // The answer; tiles beyond it may stand either way.

 protected:
  void OnReplayHandle() override;
  void OnConfirmHandle() override;
};

}  // namespace game
