// Room 6: the fogged mirror. Pim wipes it when the player taps the glass or confirms,
// and the wipe in the scene data solves it as the glass clears.
#pragma once

#include "engine/scene/handler_list.h"
#include "minigames/base/base_mini_game.h"

namespace game {

class Mirror_Level6 : public BaseMiniGame {
 public:
  static void Describe(Type<Mirror_Level6>& type);

  // Runs `wipeHandles`, once a showing.
  void Wipe();

  HandlerList wipeHandles;

 protected:
  void OnShowingHandle() override { wiping = false; }
  void OnConfirmHandle() override { Wipe(); }

 private:
  bool wiping = false;
};

}  // namespace game
