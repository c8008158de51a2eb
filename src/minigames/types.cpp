#include "minigames/types.h"

#include "minigames/base/draw_line.h"
#include "minigames/base/instance_list.h"
#include "minigames/base/items.h"
#include "minigames/base/pop_up_game.h"
#include "minigames/head_game_level1.h"
#include "minigames/lattice.h"
#include "minigames/panel_game_level2.h"

namespace game {

void RegisterMinigames(TypeRegistry& types) {
  types.Add<BaseGameItem>();
  types.Add<BaseLevelItem>();
  types.Add<BaseMiniGame>();
  types.Add<DrawLine>();
  types.Add<InstanceList>();
  types.Add<PopUpGame>();
  types.Add<Zubworks::PopUpGameEffect>();

  types.Add<HeadGame_Level1>();
  types.Add<PanelGame_Level2>();
  types.Add<PanelItem_Level2>();
  types.Add<LatticeItem_Level7>();
  types.Add<DoorGame_Level7>();
  types.Add<MapItem_Level13>();
  types.Add<BoxGame_Leve13>();
}

}  // namespace game
